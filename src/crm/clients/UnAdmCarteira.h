#pragma once
// The client portfolio administration's statements and its apply. The selection is assembled from fixed pieces,
// each filter adding its condition only when filled, every typed value bound as a parameter. The apply writes the
// marked clients in one transaction on the caller's connection: each client's row locked in code order before
// anything of it is written, so two runs at once wait for each other instead of crossing, and a collection type's
// next sequence (`clitcseq`) and the alternative representative's existence are read under that lock. A failure at
// any client rolls every client back.

#include "framework/data/ComandoSQL.h"
#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace tavoren {

struct TFiltroCarteira {
    QDate Inicio, Fim;
    bool QualquerData = false; // the period spans every date (last purchase and invoiced figures alike)
    QString Situacao = QStringLiteral("Todos"); // "Todos", "Ativo", "Inativo", "Bloqueado"
    int Localidade = 0, AreaVenda = 0, LivroPrecos = 0, Supervisor = 0, Vendedor = 0, VendedorAlternativo = 0;
    QString UF;
    int Municipio = 0;
    bool MunicipioEntrega = false; // "Endereço de Entrega"; else "Endereço de Cadastro"
    int Ramo = 0, Grupo = 0, Promotor = 0, Cliente = 0, Carteira = 0;
    // Ranges: a side below 0 is empty.
    double AnimaisMin = -1, AnimaisMax = -1, CompraMin = -1, CompraMax = -1;
    QString Busca; // typed text; `BuscaCampo` "Razão", "Fantasia" or "CNPJ/CPF"
    QString BuscaCampo = QStringLiteral("Razão");
    QString TipoPessoa; // "", "CPF (Pessoa Física)", "CNPJ (Pessoa Jurídica)"
    QString SemVenda = QStringLiteral("Todos"); // "Todos", "Sim", "Não"
    QString Ordem = QStringLiteral("Razão");
    bool Crescente = true;
    int Limite = 1000; // 0: every client
};

// The selection's statement and its values (the mark column is the screen's own).
TTrechoSQL MontarSelecaoCarteira(const TFiltroCarteira& Filtro, int Empresa);

struct TAplicacaoCarteira {
    int Localidade = 0, AreaVenda = 0, Vendedor = 0, Grupo = 0, Ramo = 0, Promotor = 0, Carteira = 0;
    double ValorMinBoleto = 0, ValorMinPedido = 0, Limite = 0, PercBonifTroca = 0;
    bool Inativar = false;
    bool ApagarPromotor = false;
    int VendedorAlternativo = 0;
    bool ApagarVendedorAlternativo = false;
    int LivroPrecos = 0;
    bool ApagarLivroPrecos = false;
    int TipoCobranca = 0;
    bool ApagarTipoCobranca = false;
};

// Applies the values to the clients (any order; locked and written in code order, in blocks). `Progresso` (may be
// empty) is told after each block how many clients are done. The number of clients changed.
int AplicarCarteira(TDatabase& Banco, QList<int> Clientes, const TAplicacaoCarteira& Valores, int Empresa,
                    int Usuario, const std::function<void(int)>& Progresso = {});

// The analytic list's client parameter: "0" and ",code" for each marked client, in the grid's order.
QString ParametroClientesAnalitico(const QList<int>& Clientes);

} // namespace tavoren
