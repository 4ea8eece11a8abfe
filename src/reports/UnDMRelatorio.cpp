/*
 * Keeps a report and its menu entry in step while they are edited, and checks the lookup SELECTs
 * that users write. QMenuRel follows QRelatorio through its events: scrolling opens the entry,
 * editing edits it, and posting posts it with the report's code. Both queries cache their changes
 * until Gravar applies them, with the definition's text, in one transaction. The lookup checks run
 * apart from that, on a second connection set to read-only.
 */
#include "UnDMRelatorio.h"

#include "UnDadosRelatorioJasper.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/UnCriadorLookup.h"

#include <QRegularExpression>

namespace tavoren {

namespace {

std::vector<TFieldDef> CamposRelatorio()
{
    return {TFieldDef("relatoriocod").DataType(TFieldType::ftInteger),
            TFieldDef("relatoriodes").DataType(TFieldType::ftString).Size(100).Required().DisplayLabel("Nome"),
            TFieldDef("relatorioarqjasper")
                .DataType(TFieldType::ftString)
                .Size(254)
                .Required()
                .DisplayLabel("Arquivo Jasper"),
            // Written only with the definition, in the save's transaction.
            TFieldDef("relatorioxml").DataType(TFieldType::ftMemo).NoUpdate()};
}

std::vector<TFieldDef> CamposMenuRel()
{
    return {TFieldDef("menucod").DataType(TFieldType::ftInteger),
            TFieldDef("menudes").DataType(TFieldType::ftString).Size(100),
            TFieldDef("menugrupo").DataType(TFieldType::ftInteger).DisplayLabel("Menu Pai"),
            TFieldDef("menuatalho").DataType(TFieldType::ftString).Size(20),
            TFieldDef("menuform").DataType(TFieldType::ftString).Size(20),
            TFieldDef("menuativo").DataType(TFieldType::ftString).Size(1),
            TFieldDef("menu_secreto").DataType(TFieldType::ftString).Size(1),
            TFieldDef("menurelatoriocod").DataType(TFieldType::ftInteger)};
}

} // namespace

TDMRelatorio::TDMRelatorio(TDatabase* Banco)
    : UsRelatorio(TUpdateSQL::Table(QStringLiteral("relatorio"), {QStringLiteral("relatoriocod")}, false,
                                    {QStringLiteral("relatorioxml")})),
      UsMenuRel(TUpdateSQL::Table(QStringLiteral("menurel"), {QStringLiteral("menucod")})),
      QRelatorio(QStringLiteral("select relatoriocod, relatoriodes, relatorioarqjasper, relatorioxml from relatorio "
                                "where relatoriocod = :0")),
      QMenuRel(QStringLiteral("select menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto, "
                              "menurelatoriocod from menurel where menurelatoriocod = :0")),
      DsRelatorio(&QRelatorio), DsMenuRel(&QMenuRel), m_banco(Banco ? Banco : &dbkuo())
{
    QRelatorio.Name = QStringLiteral("QRelatorio");
    QMenuRel.Name = QStringLiteral("QMenuRel");
    QRelatorio.SetFieldDefs(CamposRelatorio());
    QMenuRel.SetFieldDefs(CamposMenuRel());
    for (TQuery* q : {&QRelatorio, &QMenuRel}) {
        q->SetDatabase(m_banco);
        q->SetCachedUpdates(true);
    }
    QRelatorio.SetUpdateObject(&UsRelatorio);
    QMenuRel.SetUpdateObject(&UsMenuRel);
    QRelatorio.OnNewRecord = [this](TDataSet& d) { QRelatorioNewRecord(d); };
    QRelatorio.BeforePost = [this](TDataSet& d) { QRelatorioBeforePost(d); };
    QRelatorio.AfterScroll = [this](TDataSet& d) { QRelatorioAfterScroll(d); };
    QRelatorio.AfterEdit = [this](TDataSet& d) { QRelatorioAfterEdit(d); };
    QMenuRel.OnNewRecord = [this](TDataSet& d) { QMenuRelNewRecord(d); };
    QMenuRel.BeforePost = [this](TDataSet& d) { QMenuRelBeforePost(d); };
}

// Gives 0 both with no report open and for a new one not yet posted; its number is taken in
// QRelatorioBeforePost.
int TDMRelatorio::Codigo() const
{
    return QRelatorio.Active() ? QRelatorio[u"relatoriocod"].AsInteger() : 0;
}

// Must read the same as menuform in QMenuRelBeforePost: report 12 gives "rel12" in both.
QString TDMRelatorio::ChaveMenu() const
{
    return QStringLiteral("rel") + QString::number(Codigo());
}

void TDMRelatorio::Abrir(int Codigo)
{
    QRelatorio.Open(Codigo);
    QRelatorio.ExecutarAposRolagem();
}

void TDMRelatorio::Novo()
{
    if (!QRelatorio.Active())
        QRelatorio.Open(0);
    QRelatorio.Insert();
    if (!QMenuRel.Active())
        QMenuRel.Open(0);
    // Drops the entry of the report shown before, so the new entry stands alone when Gravar
    // applies the changes.
    QMenuRel.Esvaziar();
    QMenuRel.Insert();
}

void TDMRelatorio::Alterar()
{
    QRelatorio.Edit(); // AfterEdit puts the entry in edit too
}

// For each query the edit in progress goes first, then the changes already posted to the cache. If
// a report remains, its entry is opened again.
void TDMRelatorio::Cancelar()
{
    QMenuRel.Cancel();
    QMenuRel.CancelUpdates();
    QRelatorio.Cancel();
    QRelatorio.CancelUpdates();
    if (QRelatorio.Active() && !QRelatorio.IsEmpty())
        QRelatorio.ExecutarAposRolagem();
}

// Serves after a Gravar that posted the rows but failed in its transaction: they must be open to
// changes again. A query still in edit is left alone.
void TDMRelatorio::RetomarEdicao()
{
    if (QRelatorio.Active() && !QRelatorio.IsEditing())
        QRelatorio.RetomarEdicao();
    if (QMenuRel.Active() && !QMenuRel.IsEditing())
        QMenuRel.RetomarEdicao();
}

void TDMRelatorio::QRelatorioNewRecord(TDataSet& DataSet)
{
    DataSet[u"relatoriocod"].SetAsInteger(0);
}

void TDMRelatorio::QMenuRelNewRecord(TDataSet& DataSet)
{
    DataSet[u"menucod"].SetAsInteger(0);
}

void TDMRelatorio::QRelatorioAfterScroll(TDataSet& DataSet)
{
    QMenuRel.Open(DataSet[u"relatoriocod"].AsInteger());
}

void TDMRelatorio::QRelatorioAfterEdit(TDataSet&)
{
    if (!QMenuRel.Active())
        QMenuRel.Open(Codigo());
    QMenuRel.Edit(); // an entry missing from an older report is inserted
}

void TDMRelatorio::QRelatorioBeforePost(TDataSet& DataSet)
{
    // The checks come before a number is taken from the sequence, so a form with a missing field
    // uses none up. The code must be set before the entry is posted, because QMenuRelBeforePost
    // copies it.
    ValidarCamposObrigatorios(DataSet);
    if (QMenuRel.IsEditing())
        ValidarCamposObrigatorios(QMenuRel);
    // A code taken by a failed save is kept for the next one.
    if (DataSet[u"relatoriocod"].AsInteger() == 0)
        DataSet[u"relatoriocod"].SetAsInteger(
            int(ObterProximoValorSequencia(*m_banco, QStringLiteral("relatorio_relatoriocod_seq"))));
    if (QMenuRel.IsEditing())
        QMenuRel.Post();
}

// Overwrites menudes, menuatalho, menuativo and menu_secreto whenever the entry is posted, while
// menugrupo stays as chosen. Report 12 gives the entry menurelatoriocod 12 and menuform "rel12".
void TDMRelatorio::QMenuRelBeforePost(TDataSet& DataSet)
{
    const int codigo = QRelatorio[u"relatoriocod"].AsInteger();
    DataSet[u"menurelatoriocod"].SetAsInteger(codigo);
    if (DataSet[u"menucod"].AsInteger() == 0)
        DataSet[u"menucod"].SetAsInteger(
            int(ObterProximoValorSequencia(*m_banco, QStringLiteral("menurel_menucod_seq"))));
    DataSet[u"menuform"].SetAsString(QStringLiteral("rel") + QString::number(codigo));
    DataSet[u"menudes"].SetAsString(QRelatorio[u"relatoriodes"].AsString());
    DataSet[u"menuatalho"].SetAsString(QString());
    DataSet[u"menuativo"].SetAsString(QStringLiteral("S"));
    DataSet[u"menu_secreto"].SetAsString(QStringLiteral("N"));
}

void TDMRelatorio::Gravar(const QString& Definicao)
{
    if (QRelatorio.IsEditing())
        QRelatorio.Post();
    // Read after Post, since a new report has its number only from then on.
    const int codigo = Codigo();
    // Report first (the entry refers to it), then its entry and its definition: all or nothing.
    TControleTransacao::Executar(*m_banco, this, [&] {
        QRelatorio.ApplyUpdates();
        QMenuRel.ApplyUpdates();
        // This is an update, so the row must exist: for a new report the first ApplyUpdates has
        // just inserted it.
        TDMXMLRelatorio::GravarXMLRelatorio(*m_banco, codigo, Definicao);
    });
    // Reached only when the transaction went through. If it fails, the exception skips both lines
    // and the cached changes remain for the next Gravar.
    QRelatorio.CommitUpdates();
    QMenuRel.CommitUpdates();
}

void TDMRelatorio::Excluir()
{
    const int codigo = Codigo();
    if (codigo <= 0)
        return;
    // The entry refers to the report: it goes first, both in one transaction.
    TControleTransacao::Executar(*m_banco, this, [&] {
        ExecutarComando(*m_banco, QStringLiteral("delete from menurel where menurelatoriocod = :0"), codigo);
        ExecutarComando(*m_banco, QStringLiteral("delete from relatorio where relatoriocod = :0"), codigo);
    });
    QMenuRel.Close();
    QRelatorio.Close();
    // Leaves an open query without the deleted report, so Codigo does not go on giving its number.
    QRelatorio.Open(0);
}

// ---- the definition's text -------------------------------------------------------------------------------------------

QString TDMXMLRelatorio::TextoArmazenado(const QString& Xml)
{
    // Each line is stored with its break before it, and one empty last line is dropped: "a\nb\n"
    // and "a\r\nb" both become "\r\na\r\nb". An empty text stays empty.
    QString texto;
    QStringList linhas = QString(Xml).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString& l : linhas)
        texto += QStringLiteral("\r\n") + l;
    return texto;
}

void TDMXMLRelatorio::GravarXMLRelatorio(TDatabase& Banco, int Codigo, const QString& Xml)
{
    ExecutarComando(Banco, QStringLiteral("update relatorio set relatorioxml =:0 where relatoriocod = :1"),
                    QVariantList{TextoArmazenado(Xml), Codigo});
}

QString TDMXMLRelatorio::CarregarXMLRelatorio(TDatabase& Banco, int Codigo)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select relatorioxml from relatorio where relatoriocod = :0"),
                              Codigo)
        .toString();
}

void TDMXMLRelatorio::CarregarDefinicao(TDatabase& Banco, int Codigo, TDadosRelatorioJasper& Dados)
{
    const QString texto = CarregarXMLRelatorio(Banco, Codigo);
    // Blank text is refused before Dados is touched.
    if (texto.trimmed().isEmpty())
        throw EDefinicaoRelatorio(
            QStringLiteral("O relatório %1 não tem definição de filtros gravada.").arg(Codigo));
    Dados.Carregar(texto);
}

// ---- the reporting role ----------------------------------------------------------------------------------------------

namespace {
// Only holds the object: BancoConsultaRelatorios opens it when needed, and again after
// FecharBancoConsultaRelatorios has closed it.
TDatabase& ConexaoConsulta()
{
    static TDatabase banco;
    return banco;
}
} // namespace

void FecharBancoConsultaRelatorios()
{
    ConexaoConsulta().Close();
}

// Connects again when the main connection has moved to another database, host or port, so lookups
// do not go on reading the former one. The read-only setting belongs to the session and is
// therefore given after each new connection.
TDatabase& BancoConsultaRelatorios()
{
    TDatabase& banco = ConexaoConsulta();
    const pg::ConnectionParams& alvo = dbkuo().Params();
    const pg::ConnectionParams& atual = banco.Params();
    if (!banco.Connected() || atual.database != alvo.database || atual.host != alvo.host || atual.port != alvo.port) {
        banco.Close();
        AbrirBancoConsulta(banco);
        // The role has no right to write; what a user typed cannot start a writing transaction either.
        banco.Exec("SET default_transaction_read_only = on");
    }
    return banco;
}

// Prepares the text to stand inside other statements. "select a, b from t order by b ; ;" loses
// both semicolons in the loop and then its ORDER BY, which leaves "select a, b from t".
QString SQLBuscaUsuario(const QString& SQL)
{
    QString texto = SQL.trimmed();
    while (texto.endsWith(QLatin1Char(';')))
        texto = texto.chopped(1).trimmed();
    // Its own ORDER BY, when it ends the text outside any parenthesis.
    static const QRegularExpression ordem(QStringLiteral("\\border\\s+by\\b[^()]*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // A parenthesis after the words, as in "order by upper(b)", prevents a match and the text
    // stays whole. So does a quote in the match: in "where x = 'order by b'" a cut would leave the
    // literal open.
    const QRegularExpressionMatch m = ordem.match(texto);
    if (m.hasMatch() && !m.captured().contains(QLatin1Char('\'')))
        texto = texto.left(m.capturedStart()).trimmed();
    return texto;
}

// Gives an empty string when the SELECT is accepted, otherwise the message to show. The checks on
// the text come first, so a text that fails them needs no connection.
QString ValidarSQLBusca(const QString& Filtro, const QString& SQL)
{
    const auto recusa = [&](const QString& motivo) {
        return QStringLiteral("A SQL do filtro \"%1\" não pode ser gravada: %2").arg(Filtro, motivo);
    };
    const QString texto = SQLBuscaUsuario(SQL);
    if (texto.isEmpty())
        return recusa(QStringLiteral("informe o SELECT da busca (código, descrição)."));
    // The length is tested first so that at(6) exists. A blank must follow the word: "selecta" and
    // "select(1)" are refused.
    if (texto.size() <= 6 || !texto.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || !texto.at(6).isSpace())
        return recusa(QStringLiteral("somente um SELECT é aceito."));
    const TCriadorSQL sql = TCriadorSQL::CreateSelect(texto);
    if (sql.SQLCodigo().isEmpty())
        return recusa(QStringLiteral("o SELECT deve trazer o código na primeira coluna e a descrição na segunda."));
    // Both statements the lookup runs are planned by the server on the reporting role, read-only, no row read:
    // a second statement, a write or a table the role cannot read is refused here and not at every user's screen.
    try {
        // Connecting is inside the try as well, so an error there also comes back as a refusal.
        TDatabase& banco = BancoConsultaRelatorios();
        TControleTransacao::Executar(banco, [&] {
            ExecutarSQL(banco, QStringLiteral("select * from (") + sql.SQLListagem() + QStringLiteral(") as t limit 0"),
                        {QStringLiteral("%")});
            ExecutarSQL(banco, QStringLiteral("select * from (") + sql.SQLCodigo() + QStringLiteral(") as t limit 0"),
                        {QVariant()});
            // Nothing it did stays, whatever it was.
            throw EAbort();
        });
    } catch (const EAbort&) {
    } catch (const pg::PgError& e) {
        return recusa(e.message());
    } catch (const std::exception& e) {
        return recusa(QString::fromUtf8(e.what()));
    }
    return {};
}

QString ValidarDefinicao(const TDadosRelatorioJasper& Dados)
{
    // Stops at the first refusal, in the order of the items. Other kinds are passed over, and a
    // lookup whose SQL is empty is refused.
    for (const auto& item : Dados.Items)
        if (item->Classe() == QLatin1String("TItemCampoBusca"))
            if (const QString m = ValidarSQLBusca(item->Nome(), item->ObterPropriedade(QStringLiteral("SQL")));
                !m.isEmpty())
                return m;
    return {};
}

} // namespace tavoren
