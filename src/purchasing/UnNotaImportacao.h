#pragma once
// The import declaration (DI) as the customs system publishes it in XML: the declaration with its additions
// ("adicao"), each with its goods ("mercadoria"), and per good the shares of the addition's PIS/COFINS base, import
// tax (II), IPI, ICMS and Siscomex fee, apportioned by the good's value in reais. The broker's free text
// ("informacaoComplementar") gives the weights, the totals and a block per addition, in one of two layouts.
// The file comes from outside: it is refused above its kind's size, with a DOCTYPE or when it is not well-formed,
// before anything is read from it.
//
//     TNotaFiscal di;
//     di.CarregarXML(arquivo);           // throws with a message naming what is wrong
//     di.Adicoes.GetItem(0).Produtos.GetItem(0).PisCofins.Base

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>

#include <vector>

namespace tavoren {

struct TPisCofins {
    double Base = 0, AliquotaPis = 0, ValorPis = 0, AliquotaCofins = 0, ValorCofins = 0;
};

struct TImpostoImportacao {
    double Base = 0, Aliquota = 0, Valor = 0;
};

struct TIPI {
    double Aliquota = 0, Valor = 0;
};

struct TICMS {
    double Base = 0, Aliquota = 0, Valor = 0;
};

// The sale's currency against the real: the rate of the addition's value in reais over its value in the currency.
struct TCotacao {
    double ValorMoeda = 0, ValorReais = 0;
    double Taxa() const; // 4 places; 0 without a value in the currency
};

struct TProduto {
    QString Descricao;
    int NumeroSequencial = 0;
    double Quantidade = 0;
    QString Unidade;
    double ValorUnitario = 0; // in the sale's currency
    double CustoUnitario = 0;
    double ValorSiscomex = 0;
    double OutrasDespesas = 0;
    TPisCofins PisCofins;
    TImpostoImportacao ImpostoImportacao;
    TIPI IPI;
    TICMS ICMS;
    TCotacao Cotacao;
    double ValorUnitarioReais() const; // 10 places
};

// A collection of T in file order.
template <class T> class TColecaoImportacao {
public:
    T& GetItem(int indice) { return m_itens.at(size_t(indice)); }
    const T& GetItem(int indice) const { return m_itens.at(size_t(indice)); }
    T& Add() { return m_itens.emplace_back(); }
    int Count() const { return int(m_itens.size()); }
    auto begin() { return m_itens.begin(); }
    auto end() { return m_itens.end(); }

private:
    std::vector<T> m_itens;
};

using TProdutos = TColecaoImportacao<TProduto>;

struct TAdicao {
    QString NumeroDI, NumeroAdicao;
    double TotalCusto = 0;
    double TotalMercadoriaReais = 0;
    double BaseCalculoPisCofins = 0, AliquotaPis = 0, ValorPis = 0, AliquotaCofins = 0, ValorCofins = 0;
    double BaseCalculoII = 0, AliquotaII = 0, ValorII = 0, AliquotaIPI = 0, ValorIPI = 0;
    double BaseCalculoICMS = 0, AliquotaICMS = 0, ValorICMS = 0, DespesasAduaneiras = 0, TaxaSiscomex = 0;
    TProdutos Produtos;

    // Spreads the addition's taxes over its goods by each good's value in reais; `TotalDeclaracao` (the whole
    // declaration's goods in reais) gives each good's share of the ICMS base.
    void Ratear(double TotalDeclaracao);
};

using TAdicoes = TColecaoImportacao<TAdicao>;

class TNotaFiscal {
public:
    explicit TNotaFiscal(QObject* Proprietario = nullptr) : Proprietario(Proprietario) {}

    // Reads the file (its own size limit first); throws with the reason when it is refused or an element is
    // missing. The objects keep what was read before a failure.
    void CarregarXML(const QString& Arquivo);
    // The same over a text already read (`Origem` names it in messages).
    void CarregarTexto(const QByteArray& Texto, const QString& Origem = {});

    QObject* Proprietario = nullptr;
    TAdicoes Adicoes;
    double PesoLiquido = 0, PesoBruto = 0;
    double ValorIPI = 0, ValorICMS = 0;
    double TotalBaseICMS = 0, TotalCusto = 0, TotalMercadoriaReais = 0;
    QDate DataRegistro;
    double ValorPisCofins = 0;
    // The broker whose free text writes its additions in the "DEMONSTRATIVO DE CALCULOS" layout; the setting
    // "Importacao/ComissariaDemonstrativo" of the program (none: every broker writes the usual one).
    QString ComissariaDemonstrativo;

private:
    void LerInformacaoComplementar(const QString& Texto);
    void FecharAdicao(TAdicao& Adicao);
};

} // namespace tavoren
