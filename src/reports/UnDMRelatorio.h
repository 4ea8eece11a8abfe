#pragma once
// The user reports' rows: `relatorio` (name, report file, definition text) and its tree-menu entry `menurel` (the
// key "rel<code>" under a menu group), read and written together.
//
// TDMRelatorio is one designer's pair of cached datasets on a connection (dbkuo by default): QRelatorio (one
// report by code, :0) and QMenuRel (its menu entry). Posting the report fills the keys from their sequences and
// the entry from the report (key, name, "S", "N") and posts the entry; Gravar then writes the report, its entry
// and the definition text in one transaction, and Excluir deletes the entry and the report in one. A failure of
// either leaves the database as it was and the caches pending, to be saved again.
//
// TDMXMLRelatorio moves a definition's text between memory and `relatorio`.`relatorioxml`: the stored text is, per
// line of the XML, CR LF then the line (so it begins with a line break), as older definitions were stored.
//
// A lookup filter's SELECT, typed by one user, runs for every user who opens the report: it is checked at save
// (ValidarSQLBusca) and, like every statement of the lookup, runs only on the read-only reporting role's
// connection (BancoConsultaRelatorios), one bound statement at a time.

#include "framework/data/DataSet.h"

#include <QString>

namespace tavoren {

class TDadosRelatorioJasper;

class TDMRelatorio {
public:
    explicit TDMRelatorio(TDatabase* Banco = nullptr);
    TDMRelatorio(const TDMRelatorio&) = delete;
    TDMRelatorio& operator=(const TDMRelatorio&) = delete;

    TDatabase& Banco() const { return *m_banco; }

    TUpdateSQL UsRelatorio, UsMenuRel;
    TQuery QRelatorio, QMenuRel;
    TDataSource DsRelatorio, DsMenuRel;

    // A new report with its new entry.
    void Novo();
    // The report and its entry into edit.
    void Alterar();
    // Post (the required fields, the keys, the entry), then report, entry and the definition's text in one
    // transaction; the caches are confirmed only after the commit.
    void Gravar(const QString& Definicao);
    // The entry, then the report, deleted in one transaction.
    void Excluir();
    // Opens the report of that code (and its entry).
    void Abrir(int Codigo);
    void Cancelar();
    // After a refused save: the report and its entry back in edit as typed, new ones still new (RetomarEdicao).
    void RetomarEdicao();

    int Codigo() const;
    QString ChaveMenu() const; // "rel<code>"

    void QRelatorioNewRecord(TDataSet& DataSet);
    void QRelatorioBeforePost(TDataSet& DataSet);
    void QRelatorioAfterScroll(TDataSet& DataSet);
    void QRelatorioAfterEdit(TDataSet& DataSet);
    void QMenuRelNewRecord(TDataSet& DataSet);
    void QMenuRelBeforePost(TDataSet& DataSet);

private:
    TDatabase* m_banco;
};

class TDMXMLRelatorio {
public:
    // The text as stored: CR LF before each line of the XML.
    static QString TextoArmazenado(const QString& Xml);
    // Writes relatorioxml of the report: the definition's stored text.
    static void GravarXMLRelatorio(TDatabase& Banco, int Codigo, const QString& Xml);
    // The stored text of the report ('' when it has none).
    static QString CarregarXMLRelatorio(TDatabase& Banco, int Codigo);
    // The definition of the report read into `Dados`; a report without one, or unreadable text, throws.
    static void CarregarDefinicao(TDatabase& Banco, int Codigo, TDadosRelatorioJasper& Dados);
};

// The reporting role's connection of the run on dbkuo's server and database, opened (again) when it is not open
// or dbkuo moved to another database; its transactions are read-only.
TDatabase& BancoConsultaRelatorios();
// Closes it (the next use opens it again).
void FecharBancoConsultaRelatorios();

// A lookup's SELECT as its statements are built from it: trimmed, without a final ';' nor its own final ORDER BY
// (the lookup's list is ordered by the code, and the code's condition goes into its WHERE).
QString SQLBuscaUsuario(const QString& SQL);
// '' when the lookup SELECT may be kept: one SELECT whose first column is the code and the second its description,
// that the reporting role can run, checked without reading a row; otherwise the message that says why.
QString ValidarSQLBusca(const QString& Filtro, const QString& SQL);
// Every lookup item of the definition checked; the first refusal's message, or ''.
QString ValidarDefinicao(const TDadosRelatorioJasper& Dados);

} // namespace tavoren
