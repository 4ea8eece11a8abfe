#pragma once
// The Sintegra file of a company and period ("Sintegra" + "dd-mm-yyyy" + "ate" + "dd-mm-yyyy" + ".txt", 126-column
// records after Convênio ICMS 57/95): records 10 and 11 of the company, 50, 53 and 54 of its entry and exit notes
// (each statement reads the notes with their items), 60 of its own fiscal printers' days, 70 of its freight bills,
// 74 of the inventory the screen shows, 75 of the products involved and the totals of 90. The file is written under
// a temporary name and takes its own when whole, so a failed run leaves the previous file; nothing is written to
// the database but the settings the screen saves after a success. See docs/sintegra.md.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

class TDatabase;

// "Entrada", "Saída", "Entrada / Saída".
enum class TLadoSintegra { Entrada, Saida, EntradaSaida };

// A row of the inventory grid, as the screen holds it (possibly edited).
struct TLinhaInventarioSintegra {
    QString Produto;
    double Quantidade = 0;
    double ValorTotal = 0;
    QString Uf;
};

struct TOpcoesSintegra {
    int Empresa = 0;
    QDateTime Inicio, Fim;
    QString Especie;
    TLadoSintegra Lado = TLadoSintegra::EntradaSaida;
    int Natureza = 2;   // item of "Código da identificação da natureza das operações informadas", 0 to 2
    int Finalidade = 0; // item of "Finalidade do Arquivo", 0 to 3 (3: "5-Desfazimento")
    int Convenio = 2;   // item of "Código do Convênio", 0 to 2 (2: "3", the layout in force)
    QString Modelo = QStringLiteral("01");
    bool EnviarInventario = false;
    QDate DataInventario;
    QList<TLinhaInventarioSintegra> Inventario;
    QString Pasta;
};

struct TEventosSintegra {
    // The record family being written and how many of its notes (or rows) are done.
    std::function<void(const QString& Registro, int Feitos)> Progresso;
};

// The settings kept in the company's `conf` row.
struct TConfiguracaoSintegra {
    int Ano = 0, Mes = 0, Convenio = 2, Finalidade = 0, Natureza = 2;
    QString Pasta, Especie, Modelo = QStringLiteral("01"), ModeloDevolucao = QStringLiteral("01");
    QDateTime Inicio, Fim;
    bool Mensal = false; // `confsintegraparcial` "S"
};

QString NomeArquivoSintegra(const QDate& Inicio, const QDate& Fim);

// The date columns of `nf` the exit notes may be dated by (`conf_sint_data_nf_sai`).
const QStringList& ColunasDataSaidaSintegra();
// The setting checked against that list: the column, qualified by its table; anything else throws, naming it.
QString ExpressaoDataSaidaSintegra(const QString& Configurada);

// Writes the file: its path. A database error, a value that does not fit its field or a bad setting throws; the
// previous file of that name then stays as it was.
QString GerarArquivoSintegra(TDatabase& Banco, const TOpcoesSintegra& Opcoes, const TEventosSintegra& Eventos = {});

// The company's stock closing of a date (the newest of that day), 0 when there is none.
int FechamentoInventarioSintegra(TDatabase& Banco, int Empresa, const QDate& Data);
// The inventory grid's statement: :0 the company, :1 the closing.
QString SqlInventarioSintegra();

TConfiguracaoSintegra LerConfiguracaoSintegra(TDatabase& Banco, int Empresa);
void GravarConfiguracaoSintegra(TDatabase& Banco, int Empresa, const TConfiguracaoSintegra& Configuracao);

} // namespace tavoren
