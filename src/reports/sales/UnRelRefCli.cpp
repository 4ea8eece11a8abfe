/*
 * Lists the clients that match the typed filters, shows the references of the client at the
 * cursor, and prints or exports the list. A selection turns the fields into TFiltrosRefCli, builds
 * one statement from it and keeps that statement in m_selecao; the opened QCli then drives QRef
 * and QRefBanc through its scroll event. Printing starts from the kept statement and the rows
 * already in QCli, not from the fields, so filters edited after the selection have no effect until
 * the next one. Printing and exporting both need an open, non-empty QCli and otherwise just show a
 * message.
 */
#include "UnRelRefCli.h"

#include "framework/data/EventosConsulta.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "reports/FiltrosDigitadosRelatorio.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>

namespace tavoren {

namespace {

// The limit of 5 and the order by clircod are repeated in the print statement as n <= 5. Change
// both together, or the page will show other references than the grid.
const char* const kReferencias = "select clircontato, clirfone, clircel, clirtipo from clir where clircliparcod = "
                                 ":cliparcod order by clircod limit 5";
// The inner join leaves out a reference whose bank isn't registered in ban. The limit of 2 by
// clibanid also has its twin in the print.
const char* const kReferenciasBancarias =
    "select clibancontato, clibanfone, clibanbancod, bandes, clibanag, clibancc from cliban join ban on clibanbancod = "
    "bancod and clibancliparcod = :cliparcod order by clibanid limit 2";

// Gives a condition together with its bound value, or an empty piece when the code is 0 or
// negative, which is how an unfilled filter drops out. For example, " and cliracod =" with 7
// becomes " and cliracod = :0 " carrying 7.
TTrechoSQL codigo(const char* condicao, int valor)
{
    return valor > 0 ? TTrechoSQL(QLatin1String(condicao) + QStringLiteral(" :0 "), {valor}) : TTrechoSQL();
}

} // namespace

// Builds the client statement with no where clause: each condition begins with "and" and extends
// the "on" of the join written just before it. The order of the pieces therefore matters, as a
// condition must follow the join that brings in its table and come before the next one. As the
// joins are inner, a condition there filters the clients just as a where would.
TTrechoSQL SQLRefCli(const TFiltrosRefCli& f)
{
    TTrechoSQL s(QStringLiteral(
        "select distinct cliparcod, pardes, parfan, parfone, cliruaent, cliducomp, clibaient, clicepent, mundes, "
        "munufsigla, locdes, parcel, clilimdvenc, parcnpjcpf, parierg, clilim, cliracod, clibloq, clibloqd, "
        "cast(rades as varchar(254)) as rades, clipz from cli join par on cliparcod = parcod "));
    s += codigo(" and clircaparcod =", f.Vendedor);
    s += codigo(" and cli_av_codigo =", f.AreaVenda);
    s += QStringLiteral(" join mun on climuncodent = muncod ");
    // A state made only of spaces counts as not filled in.
    if (!f.UF.trimmed().isEmpty())
        s += TTrechoSQL(QStringLiteral(" and munufsigla = :0 "), {f.UF.trimmed()});
    // The address choice only decides which column the municipality code is compared with: code 12
    // gives climuncodent = 12 for the delivery address and parmuncod = 12 for the registered one.
    s += codigo(f.EnderecoEntrega ? " and climuncodent =" : " and parmuncod =", f.Municipio);
    s += QStringLiteral(" join loc on cliloccod = loccod ");
    s += codigo(" and locrotacod =", f.Rota);
    s += codigo(" and cliloccod =", f.Localidade);
    s += QStringLiteral(" join ra on cliracod = racod ");
    s += codigo(" and cliracod =", f.Ramo);
    // Joined only when a type is asked for; an unconditional inner join would drop the clients
    // that have no collection type. Fixing clitcseq at 1 tests the first type alone.
    if (f.TipoCobranca > 0)
        s += TTrechoSQL(QStringLiteral(" join clitc on clitccliparcod = cliparcod and clitcseq = 1 and clitctccod = :0 "),
                        {f.TipoCobranca});
    // The client code breaks ties between equal names, so the order is stable. Both columns must
    // stay in the select list, since a select distinct can be ordered only by what it selects.
    s += QStringLiteral(" order by pardes, cliparcod");
    return s;
}

TFrmRelRefCli::TFrmRelRefCli(QWidget* parent)
    : TFormBase(parent), QRef(QString::fromLatin1(kReferencias)), QRefBanc(QString::fromLatin1(kReferenciasBancarias)),
      DSCli(&QCli, false), DSRef(&QRef, false), DSRefBanc(&QRefBanc, false)
{
    DefinirAjudaBotao(this, 0);
    QCli.Name = QStringLiteral("QCli");
    QRef.Name = QStringLiteral("QRef");
    QRefBanc.Name = QStringLiteral("QRefBanc");
    // Runs at each opening, because the labels belong to the fields of the open result. Every name
    // in the table must remain in the select list of SQLRefCli.
    QCli.AfterOpen = [](TDataSet& d) {
        static const std::pair<const char16_t*, const char*> rotulos[] = {
            {u"cliparcod", "Cliente"},  {u"pardes", "Descrição"},     {u"parfan", "Fantasia"},
            {u"parfone", "Fone"},       {u"cliruaent", "Rua"},        {u"cliducomp", "Dt.Ult Compra"},
            {u"clibaient", "Bairro"},   {u"clicepent", "CEP"},        {u"mundes", "Município"},
            {u"munufsigla", "UF"},      {u"locdes", "Localidade"},    {u"parcel", "Celular"},
            {u"clilimdvenc", "Limite Venc"}, {u"parcnpjcpf", "CNPJ/CPF"}, {u"parierg", "IERG"},
            {u"clilim", "Limite"},      {u"rades", "Ramo de Atividade"}, {u"clipz", "Prazo"}};
        for (const auto& [campo, rotulo] : rotulos)
            d[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
        d[u"clilim"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QRef.AfterOpen = [](TDataSet& d) {
        d[u"clircontato"].SetDisplayLabel(QStringLiteral("Contato"));
        d[u"clirfone"].SetDisplayLabel(QStringLiteral("Fone "));
        d[u"clircel"].SetDisplayLabel(QStringLiteral("Cel"));
        d[u"clirtipo"].SetDisplayLabel(QStringLiteral("Tipo"));
    };
    QRefBanc.AfterOpen = [](TDataSet& d) {
        d[u"clibancontato"].SetDisplayLabel(QStringLiteral("Contato"));
        d[u"clibanfone"].SetDisplayLabel(QStringLiteral("Fone"));
        d[u"clibanbancod"].SetDisplayLabel(QStringLiteral("Cod Banco"));
        d[u"bandes"].SetDisplayLabel(QStringLiteral("."));
        d[u"clibanag"].SetDisplayLabel(QStringLiteral("Agencia"));
        d[u"clibancc"].SetDisplayLabel(QStringLiteral("C.Corr"));
    };
    // The references of the client at the cursor.
    QCli.AfterScroll = [this](TDataSet& d) {
        // Both are closed before the empty test, so an empty selection doesn't leave the previous
        // client's references on screen.
        QRef.Close();
        QRefBanc.Close();
        if (d.IsEmpty())
            return;
        QRef.Open(d[u"cliparcod"].AsInteger());
        QRefBanc.Open(d[u"cliparcod"].AsInteger());
    };
    // Comes last, when the queries already have their handlers. The keys "cli", "ref" and
    // "refbanc" are the names by which the grids in the declaration ask for their data.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmRelRefCli(), {{"cli", &DSCli}, {"ref", &DSRef}, {"refbanc", &DSRefBanc}});
}

void TFrmRelRefCli::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

// Clears the structure first, so nothing is carried over from an earlier reading, then walks the
// table that ties each field to its caption and its destination. It stops at the first refused
// code and returns false with the structure partly filled, so a caller must not use it then.
bool TFrmRelRefCli::LerFiltros(TFiltrosRefCli& f)
{
    f = {};
    const std::pair<QLineEdit*, std::pair<const char*, int*>> codigos[] = {
        {EditVen2, {"Vendedor", &f.Vendedor}},        {EditLocCod, {"Localidade", &f.Localidade}},
        {EditRotaCod, {"Rota", &f.Rota}},             {EditTcCod, {"Tipo de Cobrança", &f.TipoCobranca}},
        {EditRaCod, {"Ramo Atividade", &f.Ramo}},     {EditRelAv, {"Area de Venda", &f.AreaVenda}},
        {EditFMunCod, {"Município", &f.Municipio}}};
    for (const auto& [edit, alvo] : codigos)
        if (!LerCodigoRelatorio(edit, QString::fromUtf8(alvo.first), *alvo.second))
            return false;
    f.UF = EditFUF->text();
    f.EnderecoEntrega = ComboEnd->currentIndex() == 1;
    return true;
}

void TFrmRelRefCli::bbSelecionarClick()
{
    TFiltrosRefCli f;
    if (!LerFiltros(f))
        return;
    // Replaced only after the filters were accepted; a refused code leaves the list on screen and
    // its statement as they were, still matching each other.
    m_selecao = SQLRefCli(f);
    QCli.Close();
    QCli.SetSQL(m_selecao.Texto);
    QCli.Open(m_selecao.Parametros());
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("Qtde de Clientes: ") + QString::number(QCli.RecordCount()));
}

void TFrmRelRefCli::tbImprimirClick()
{
    QApplication::processEvents();
    if (!QCli.Active() || QCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    // Every listed client's references in two statements, not one pair per client.
    const QString clientes = QStringLiteral("select cliparcod from (") + m_selecao.Texto + QStringLiteral(") c");
    // The numbering restarts for each client, so one with 8 references contributes the first 5 by
    // clircod. A plain limit would cut the whole result instead of each client's share.
    TQuery refs(QStringLiteral("select clircliparcod, clircontato, clirfone, clircel, clirtipo from (select clir.*, "
                               "row_number() over (partition by clircliparcod order by clircod) as n from clir where "
                               "clircliparcod in (") + clientes + QStringLiteral(")) r where n <= 5 order by clircliparcod, n"));
    TQuery bancos(QStringLiteral("select clibancliparcod, clibancontato, clibanfone, clibanbancod, bandes, clibanag, "
                                 "clibancc from (select cliban.*, bandes, row_number() over (partition by "
                                 "clibancliparcod order by clibanid) as n from cliban join ban on clibanbancod = "
                                 "bancod where clibancliparcod in (") + clientes
                  + QStringLiteral(")) b where n <= 2 order by clibancliparcod, n"));
    // Both statements embed the same client selection and add no parameter of their own, so one
    // list of values serves the two.
    const QVariant valores = m_selecao.Parametros();
    refs.Open(valores);
    bancos.Open(valores);
    QMap<int, QList<QStringList>> porCliente, bancosCliente;
    // Rows arrive in n order and are appended, so each client's list keeps that order.
    refs.VisitarRegistros([&](bool) {
        porCliente[refs[u"clircliparcod"].AsInteger()]
            << QStringList{refs[u"clircontato"].AsString(), refs[u"clirfone"].AsString(), refs[u"clircel"].AsString(),
                           refs[u"clirtipo"].AsString()};
    });
    bancos.VisitarRegistros([&](bool) {
        bancosCliente[bancos[u"clibancliparcod"].AsInteger()]
            << QStringList{bancos[u"clibancontato"].AsString(), bancos[u"clibanfone"].AsString(),
                           bancos[u"clibanbancod"].AsString() + QStringLiteral(" - ") + bancos[u"bandes"].AsString(),
                           bancos[u"clibanag"].AsString(), bancos[u"clibancc"].AsString()};
    });
    struct TCliente {
        int Codigo;
        QString Titulo, Endereco;
    };
    QList<TCliente> lista;
    // Rows are read by number instead of by moving the cursor, since a scroll would reopen both
    // reference queries for each client.
    for (int r = 0; r < QCli.RecordCount(); ++r) {
        const auto v = [&](const char16_t* c) { return QCli.RecordValue(r, QCli[c].Index()).toString(); };
        lista.append({v(u"cliparcod").toInt(), v(u"cliparcod") + QStringLiteral(" - ") + v(u"pardes") + QStringLiteral("   ")
                                                   + v(u"parcnpjcpf"),
                      v(u"cliruaent") + QStringLiteral(" - ") + v(u"clibaient") + QStringLiteral(" - ") + v(u"mundes")
                          + u'/' + v(u"munufsigla") + QStringLiteral("   Fone: ") + v(u"parfone")});
    }
    // Captures the local lists by reference, so the drawing has to finish before this method
    // returns. A client without references gets an empty list from value(), hence a table with
    // headings and no rows.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Traco();
        pagina.Linha(QStringLiteral("Relação de Referências de Clientes"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        pagina.Espaco(8);
        for (const TCliente& c : lista) {
            pagina.Linha(c.Titulo, true, 10);
            pagina.Linha(c.Endereco, false, 8);
            pagina.Tabela({160, 90, 90, 40}, {QStringLiteral("Contato"), QStringLiteral("Fone"), QStringLiteral("Cel"),
                                              QStringLiteral("Tipo")},
                          porCliente.value(c.Codigo), 0, 8);
            pagina.Tabela({140, 80, 140, 60, 70}, {QStringLiteral("Contato"), QStringLiteral("Fone"), QStringLiteral("Banco"),
                                                   QStringLiteral("Agencia"), QStringLiteral("C.Corr")},
                          bancosCliente.value(c.Codigo), 0, 8);
        }
    };
    DMImpressao().ExecutarProjetoRave(QStringLiteral("RelCliRef.RAV"), {QStringLiteral("Data")},
                                      {LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"))}, desenho,
                                      int(lista.size()));
}

void TFrmRelRefCli::ToolButton1Click()
{
    if (!QCli.Active() || QCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser exportado."), tmAdvertencia);
        return;
    }
    // The time is written without colons, which Windows doesn't accept in file names: half past
    // two in the afternoon becomes 143000.
    ExportarConsultasTexto(QCli, {&QRef, &QRefBanc},
                           ObterPastaDesktop() + QStringLiteral("\\Relacao_de_Referencias_clientes ")
                               + ObterDataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss")) + QStringLiteral(".txt"));
}

} // namespace tavoren
