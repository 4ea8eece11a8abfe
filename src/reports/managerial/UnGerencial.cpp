/*
 * Turns the four print buttons into calls to the report server. Each handler reads its page's
 * controls by name through Tela, turns them into text with Codigo and Data, and hands Abrir a
 * report name with an ordered list of parameters. Abrir joins the pairs into one text, keeps it in
 * m_ultimos and opens the report. Handlers whose report needs certain codes pass through Exigir
 * first and return before anything is opened. The control names are plain strings shared with
 * DeclaracaoFormGerencial, so a rename there must be repeated here.
 */
#include "UnGerencial.h"

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosFaixas.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioNavegador.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <limits>

namespace tavoren {

namespace {

// Maps the session's user, matched on usufunparcod, to the usuid the reports receive as P_USU. No
// matching row gives "0". The query runs on each print, so nothing is cached between clicks.
QString UsuarioRelatorio()
{
    TQuery q(QStringLiteral("select usuid from usu where usufunparcod = :0"));
    q.Open(Sessao().Usuario);
    return QString::number(q.IsEmpty() ? 0 : q.Fields(0).AsInteger());
}

} // namespace

TFormGerencial::TFormGerencial(QWidget* parent) : TFormBase(parent)
{
    // The controls must exist before the lines below look them up by name.
    Tela.Construir(AreaCliente(), DeclaracaoFormGerencial());
    if (auto* abas = Tela.Controle<QTabWidget>(QStringLiteral("PageControl1")))
        abas->setCurrentIndex(0);
    // Inside the constructor this call resolves to this class's own FormShow, so both periods are
    // filled as soon as the form exists.
    FormShow();
}

void TFormGerencial::FormShow()
{
    TFormBase::FormShow();
    // The date comes from the database's now(), not from the workstation's clock. The first column
    // starts both periods and the second ends them; any later FormShow overwrites dates the user
    // has typed.
    TQuery mes(QStringLiteral("select * from f_data(date(now()))"));
    mes.Open();
    for (const char* d : {"D1VenAcum", "D1Comiss"})
        Tela.Controle<QDateEdit>(QString::fromLatin1(d))->setDate(mes.Fields(0).AsDateTime().date());
    for (const char* d : {"D2VenAcum", "D2Comiss"})
        Tela.Controle<QDateEdit>(QString::fromLatin1(d))->setDate(mes.Fields(1).AsDateTime().date());
}

int TFormGerencial::Codigo(const char* Edit) const
{
    bool ok = false;
    // Parsed as 64 bits so that the range test sees the real number before it is narrowed:
    // "3000000000" parses but exceeds an int and gives 0, as do "12a" and "-5".
    const qint64 n = Tela.Controle<QLineEdit>(QString::fromLatin1(Edit))->text().trimmed().toLongLong(&ok);
    return ok && n > 0 && n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

bool TFormGerencial::Exigir(const char* Edit, const char* Mensagem) const
{
    // Codigo gives 0 for unreadable text as well as for an empty edit, so "abc" brings up the same
    // message as a blank.
    if (Codigo(Edit) != 0)
        return true;
    MostrarMensagem(QString::fromUtf8(Mensagem), tmInformacao);
    auto* e = Tela.Controle<QLineEdit>(QString::fromLatin1(Edit));
    e->setFocus();
    e->selectAll();
    return false;
}

QString TFormGerencial::Data(const char* Editor) const
{
    // Capital MM is the month in Qt's format (mm would be minutes): 5 March 2024 becomes
    // "05/03/2024".
    return Tela.Controle<QDateEdit>(QString::fromLatin1(Editor))->date().toString(QStringLiteral("dd/MM/yyyy"));
}

void TFormGerencial::Abrir(const QString& Relatorio, const QList<QPair<QString, QString>>& Pares)
{
    QString texto;
    for (const auto& [nome, valor] : Pares)
        texto += MontarParametroURL(nome, valor);
    // Kept before the report is opened, so UltimosParametros shows the text of the last attempt
    // even when no window appears.
    m_ultimos = texto;
    AbrirRelatorioNavegador(Relatorio, texto);
}

void TFormGerencial::bbImprVenAcumClick()
{
    // No code is required here: a blank filter goes as 0 and the report is still requested.
    QList<QPair<QString, QString>> p{{QStringLiteral("P_USU"), UsuarioRelatorio()},
                                     {QStringLiteral("P_DTDE"), Data("D1VenAcum")},
                                     {QStringLiteral("P_DTATE"), Data("D2VenAcum")}};
    const std::pair<const char*, const char*> codigos[] = {
        {"P_EMP", "EditEmpVenAcum"},     {"P_SUP", "EditSupVenAcum"},   {"P_RCA", "EditRCAVenAcum"},
        {"P_FORN", "EditFornVenAcum"},   {"P_DEPP", "EditDeppVenAcum"}, {"P_SECP", "EditSecpVenAcum"},
        {"P_CAT", "EditCatVenAcum"},     {"P_SCAT", "EditSCatVenAcum"}, {"P_MARCA", "EditMarcaVenAcum"},
        {"P_FAM", "EditFamVenAcum"},     {"P_GRUPOCLI", "EditGrupoCliVenAcum"}, {"P_LOC", "EditLocVenAcum"}};
    for (const auto& [nome, edit] : codigos)
        p.append({QString::fromLatin1(nome), QString::number(Codigo(edit))});
    // The report counts presentations from 1 while the combo counts from 0: the initial index 3
    // ("Data") is sent as 4, and the last of the 17 items as 17.
    p.append({QStringLiteral("P_APR"),
              QString::number(Tela.Controle<QComboBox>(QStringLiteral("cbAprVenAcum"))->currentIndex() + 1)});
    Abrir(QStringLiteral("tv_venda_acumulada"), p);
}

void TFormGerencial::bbImprComissClick()
{
    const bool detalhado = Tela.Controle<QComboBox>(QStringLiteral("CBAprComiss"))->currentIndex() == 1;
    // The salesman is demanded only for the detailed report. The tests short-circuit, so the user
    // sees one message at a time, the company's first.
    if (!Exigir("EditEmpComiss", "Informe a Empresa.") || (detalhado && !Exigir("EditRCAComiss", "Informe o Vendedor.")))
        return;
    // Both reports take the same five parameters; in the summary a blank salesman goes as 0.
    Abrir(detalhado ? QStringLiteral("tv_comissao_vendedor_doc") : QStringLiteral("tv_comissao_vendedor"),
          {{QStringLiteral("P_DTDE"), Data("D1Comiss")},
           {QStringLiteral("P_DTATE"), Data("D2Comiss")},
           {QStringLiteral("P_EMP"), QString::number(Codigo("EditEmpComiss"))},
           {QStringLiteral("P_RCA"), QString::number(Codigo("EditRCAComiss"))},
           {QStringLiteral("P_USU"), UsuarioRelatorio()}});
}

void TFormGerencial::bbImprPosEstClick()
{
    if (!Exigir("EditEmpPosEst", "Informe a Empresa."))
        return;
    // Section, category and subcategory have no edits on this page, so they go as a fixed "0", the
    // same text a blank code edit yields.
    Abrir(QStringLiteral("tv_posicao_estoque"), {{QStringLiteral("P_EMP"), QString::number(Codigo("EditEmpPosEst"))},
                                                 {QStringLiteral("P_FORN"), QString::number(Codigo("EditFornPosEst"))},
                                                 {QStringLiteral("P_APP"), QString::number(Codigo("EditAppPosEst"))},
                                                 {QStringLiteral("P_DEPP"), QString::number(Codigo("EditDeppPosEst"))},
                                                 {QStringLiteral("P_SECP"), QStringLiteral("0")},
                                                 {QStringLiteral("P_CAT"), QStringLiteral("0")},
                                                 {QStringLiteral("P_SCAT"), QStringLiteral("0")},
                                                 {QStringLiteral("P_USU"), UsuarioRelatorio()}});
}

void TFormGerencial::bbImprFichaTecClick()
{
    // The basket is checked only once the company has passed, so the focus lands on the first edit
    // that lacks a code.
    if (!Exigir("EditEmpFichaTec", "Informe a Empresa.") ||
        !Exigir("EditProCBFichaTec", "Informe o Produto Cesta Básica."))
        return;
    Abrir(QStringLiteral("tv_ficha_tecnica_producao"),
          {{QStringLiteral("P_EMP"), QString::number(Codigo("EditEmpFichaTec"))},
           {QStringLiteral("P_PROCB"), QString::number(Codigo("EditProCBFichaTec"))},
           {QStringLiteral("P_USU"), UsuarioRelatorio()}});
}

} // namespace tavoren
