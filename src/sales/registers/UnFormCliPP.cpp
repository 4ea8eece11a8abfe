/*
 * Lets the user keep each client's special payment plans and lists the clients that have them. On
 * the first page the screen holds the client and the altering mode, while the entry panel checks
 * what is typed and posts rows into the data module's cached data set; saving applies that cache
 * in one transaction, and giving up cancels it and reads the rows again. The second page uses the
 * screen's own queries: the filter built on selection is stored, drives the client list, whose
 * cursor opens the plans below it, and is used again for the printed report.
 */
#include "UnFormCliPP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"
#include "sales/datamodule/UnDMVen.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnRegrasPreco.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTabWidget>

namespace tavoren {

namespace {

// The statement stops before its where clause: bbSelecionarClick appends the filter and the order.
// The left joins keep a client that has no city, locality or activity branch.
const char* const kClientes =
    "select cliparcod, pardes, parfan, parfone, cliducomp, mundes, munufsigla, locdes, parcel, clilimdvenc, clilim, "
    "cliracod, cast(rades as varchar(254)) as rades, clipz from cli join par on parcod = cliparcod left join mun on "
    "muncod = climuncodent left join loc on loccod = cliloccod left join ra on racod = cliracod";
// The report's rows: each listed client's special plans.
const char* const kPlanosClientes =
    "select cliparcod, pardes, ppdes, clpdes, clpqtdedias, clippparc, clipp_pp_pz_medio, clipppercfin, clippdesc, "
    "clippprorrog from cli join par on parcod = cliparcod left join loc on loccod = cliloccod join clipp on "
    "clippcliparcod = cliparcod left join pp on ppcod = clippppcod left join clp on clpcod = clippclpcod";

// Digits and ';' (day counts), Backspace and Enter.
void FiltrarTeclaPrazos(QWidget*, QChar& Key)
{
    // Setting the key to a null QChar discards it, so other characters never reach the edit.
    const char16_t c = Key.unicode();
    if (!((c >= u'0' && c <= u'9') || c == u';' || c == 8 || c == 13))
        Key = QChar();
}

void FiltrarTeclaPercentual(QWidget* Sender, QChar& Key)
{
    // The text already typed goes along so that the key can be judged against it. The cast holds
    // only for a QLineEdit, which is what this filter is installed on.
    FiltrarTeclaDecimal(Key, static_cast<QLineEdit*>(Sender)->text());
}

// A number typed in an edit; 0 when empty.
double Numero(const QLineEdit* e)
{
    return ConverterTextoNumero(e->text());
}

} // namespace

// ---- the group "Colunas Especiais" --------------------------------------------------------------------------------

TPainelColunasEspeciais::TPainelColunasEspeciais(TDataSource& Fonte, std::function<int()> Cliente, QWidget* parent)
    : TPainelEntrada(QStringLiteral("Colunas Especiais"), QStringLiteral("GroupBox1"), Fonte, parent),
      m_cliente(std::move(Cliente))
{
    // Building comes first: the controls looked up by name and the edits wired below exist only
    // afterwards.
    Construir(DeclaracaoColunasEspeciais());
    EditPPDes = m_componentes.Controle<QLineEdit>(QStringLiteral("EditPPDes"));
    EditCLPDes = m_componentes.Controle<QLineEdit>(QStringLiteral("EditCLPDes"));
    EditQtdeDias = m_componentes.Controle<QLineEdit>(QStringLiteral("EditQtdeDias"));
    for (QLineEdit* e : {Edit3, Edit5, Edit6})
        TEventosControle::De(e)->OnKeyPress = FiltrarTeclaPercentual;
    for (QLineEdit* e : {Edit4, Edit8})
        TEventosControle::De(e)->OnKeyPress = FiltrarTeclaPrazos;
    TEventosControle::De(Edit7)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // The assigned handler is the one that runs on exit, so it restores the field's colour itself
    // before doing the column's own work.
    TEventosControle::De(Edit2)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        Edit2Exit();
    };
    TEventosControle::De(Edit4)->OnExit = [this](QWidget* w) {
        RestaurarCorCampo(w);
        Edit4Exit();
    };
    DefinirChave(Edit1);
    // Enter in the extension days stores the row.
    DefinirConfirmacao(Edit7);
}

QVariantList TPainelColunasEspeciais::ValoresLookup() const
{
    // The client is asked for at each call, so the lookup follows the screen's current client
    // without the panel being rebuilt.
    return {m_cliente()};
}

QString TPainelColunasEspeciais::ChaveDigitada()
{
    // Only a plan of the client's locality book counts; the plan's own column is proposed, until a row of the
    // client's says otherwise.
    const QString chave = TPainelEntrada::ChaveDigitada();
    if (!chave.isEmpty()) {
        // A plan without a column of its own gives a code that is not positive; the edit is then
        // emptied, and preencherColuna clears the description and days with it.
        const int coluna = ColunaPrecoPlano(chave.toInt());
        Edit2->setText(coluna > 0 ? QString::number(coluna) : QString());
        preencherColuna();
    }
    return chave;
}

void TPainelColunasEspeciais::preencherColuna()
{
    const QString coluna = Edit2->text().trimmed();
    // An empty or unknown code yields a list without these entries, and value() then returns an
    // empty string, so no description of an earlier column is left standing.
    const QStringList d = coluna.isEmpty() ? QStringList() : Lookups::ColunaLivroPreco.Descricoes(coluna);
    EditCLPDes->setText(d.value(0));
    EditQtdeDias->setText(d.value(1));
}

void TPainelColunasEspeciais::Edit2Exit()
{
    // Focus also leaves the edit when a search window opens over it; validating then would judge a
    // code the user is still choosing. A disabled edit has nothing to check.
    if (TFormPesquisa::Memoria().PesquisaAberta || !Edit2->isEnabled())
        return;
    if (Edit2->text().trimmed().isEmpty())
        preencherColuna();
    else
        ValidarCodigo(Edit2);
}

void TPainelColunasEspeciais::Edit4Exit()
{
    // The list is sorted before the average is taken: "60;30;90" becomes "30;60;90" and an empty
    // average term becomes 60. An average already typed is kept, even if the conditions change
    // later.
    Edit4->setText(OrdenarListaNumeros(Edit4->text()));
    if (Edit8->text().trimmed().isEmpty() && !Edit4->text().isEmpty())
        Edit8->setText(QString::number(CalcularMediaPrazos(Edit4->text())));
}

void TPainelColunasEspeciais::Validar()
{
    // No return follows a refusal, so these checks rely on Recusar ending the method. With the
    // plan edit disabled no entry is under way, and the refusal carries no message.
    if (!Edit1->isEnabled())
        Recusar(QString(), nullptr);
    // A plan typed, not only one chosen, is checked against the client's locality book again.
    const QString plano = Edit1->text().trimmed();
    if (plano.isEmpty() || !Lookups::PlanoPagamentoLocalidade.Existe(plano, ValoresLookup()))
        Recusar(QStringLiteral("Informe o plano de pagamento."), Edit1);
    const QString coluna = Edit2->text().trimmed();
    if (coluna.isEmpty() || !Lookups::ColunaLivroPreco.Existe(coluna))
        Recusar(QStringLiteral("Informe o código da coluna do livro de preço."), Edit2);
    // The type is fixed: whatever Carregar showed from the stored row is replaced by 1, the same
    // value Escrever stores without reading this edit.
    Edit3->setText(QStringLiteral("1"));
    // Sorted again so that the stored list does not depend on the edit's exit having run. A list
    // that holds only blanks or separators comes out empty and is refused below.
    Edit4->setText(OrdenarListaNumeros(Edit4->text()));
    if (Edit4->text().isEmpty())
        Recusar(QStringLiteral("Informe as condições."), Edit4);
}

void TPainelColunasEspeciais::Escrever()
{
    TDataSet& q = *m_fonte.DataSet();
    const int plano = Edit1->text().trimmed().toInt();
    // One row for each plan: if the client's rows already hold this plan, Localizar has moved the
    // cursor to it and it is altered; otherwise a row is added. Appending without this search
    // would give the client the same plan twice.
    if (Localizar(QString::number(plano)))
        q.Edit();
    else
        q.Append();
    // The client is written on altered rows too, and comes from the screen, not from a control of
    // the panel. Empty numeric edits are stored as 0, since Numero reads them so.
    q[u"clippcliparcod"].SetAsInteger(m_cliente());
    q[u"clippppcod"].SetAsInteger(plano);
    q[u"clippclpcod"].SetAsInteger(Edit2->text().trimmed().toInt());
    q[u"clipptipo"].SetAsInteger(1);
    q[u"clippparc"].SetAsString(Edit4->text());
    q[u"clipp_pp_pz_medio"].SetAsInteger(int(Numero(Edit8)));
    q[u"clipppercfin"].SetAsFloat(Numero(Edit5));
    q[u"clippdesc"].SetAsFloat(Numero(Edit6));
    q[u"clippprorrog"].SetAsInteger(int(Numero(Edit7)));
    // The post reaches only the cache; the database sees the row when the screen's tbGravarClick
    // applies the updates.
    q.Post();
}

bool TPainelColunasEspeciais::Localizar(const QString& chave)
{
    // Searches only the rows loaded for the current client and leaves the cursor on the match,
    // which Escrever depends on when it calls Edit.
    return m_fonte.DataSet()->Locate(QStringLiteral("clippppcod"), chave.toInt());
}

void TPainelColunasEspeciais::Carregar()
{
    // Reads the row under the cursor, so the plan must have been located first. The plan edit is
    // not touched, and focus goes to the column, the first value that can be changed.
    const TDataSet& q = *m_fonte.DataSet();
    Edit2->setText(q[u"clippclpcod"].AsString());
    EditCLPDes->setText(q[u"CliPPCLPDes"].AsString());
    EditQtdeDias->setText(q[u"CliPPCLPQtdeDias"].AsString());
    Edit3->setText(q[u"clipptipo"].AsString());
    Edit4->setText(q[u"clippparc"].AsString().trimmed());
    Edit8->setText(q[u"clipp_pp_pz_medio"].AsString());
    Edit5->setText(FormatFloat(QStringLiteral("0.00"), q[u"clipppercfin"].AsFloat()));
    Edit6->setText(FormatFloat(QStringLiteral("0.00"), q[u"clippdesc"].AsFloat()));
    Edit7->setText(q[u"clippprorrog"].AsString());
    Edit2->setFocus();
}

QString TPainelColunasEspeciais::ChaveDaLinha()
{
    return m_fonte.DataSet()->FieldByName(u"clippppcod").AsString();
}

// ---- the screen ---------------------------------------------------------------------------------------------------

TFormCliPP::TFormCliPP(QWidget* parent)
    : TFormBase(parent),
      QRelCli(QString::fromLatin1(kClientes)),
      QPP("select clpdes,ppdes,clpqtdedias,Clipptipo, clippparc,clipppercfin,clippdesc,clippprorrog from clipp join "
          "clp on clpcod = clippclpcod join pp on ppcod = clippppcod where clippcliparcod=:0"),
      QRelCliPP(QString::fromLatin1(kPlanosClientes)),
      DsRelCli(&QRelCli, false),
      DsPP(&QPP, false),
      DsRelCliPP(&QRelCliPP, false)
{
    DefinirAjuda(this, 88);
    QRelCli.Name = QStringLiteral("QRelCli");
    QPP.Name = QStringLiteral("QPP");
    QRelCliPP.Name = QStringLiteral("QRelCliPP");
    // The captions hold accented letters, hence the UTF-8 conversion; fromLatin1, used for the
    // plain SQL texts, would garble them.
    const auto rotulo = [](const char* campo, const char* texto) {
        return TFieldDef(campo).DisplayLabel(QString::fromUtf8(texto));
    };
    const QString dinheiro = QStringLiteral("#,##0.00"), data = QStringLiteral("dd/mm/yyyy");
    QRelCli.SetFieldDefs({rotulo("cliparcod", "Cliente").DisplayFormat(QStringLiteral("00000000")),
                          rotulo("pardes", "Nome"), rotulo("parfan", "Fantasia"), rotulo("parfone", "Fone"),
                          rotulo("cliducomp", "Ult.Compra.").DisplayFormat(data), rotulo("mundes", "Município"),
                          rotulo("munufsigla", "UF"), rotulo("locdes", "Localização"), rotulo("parcel", "Celular"),
                          rotulo("clilimdvenc", "Dt. Venc.").DisplayFormat(data),
                          rotulo("clilim", "Limite").DisplayFormat(dinheiro), rotulo("cliracod", "Ramo"),
                          rotulo("rades", "Ramo de Atividade"), rotulo("clipz", "Prazo Max.")});
    QPP.SetFieldDefs({rotulo("clpdes", "Coluna do Livro de Preços"), rotulo("ppdes", "Plano de Pagamento"),
                      rotulo("clpqtdedias", "Dias"), rotulo("clipptipo", "Tipo"),
                      rotulo("clippparc", "Condições (Parc.)"),
                      rotulo("clipppercfin", "Perc. Fin.").DisplayFormat(dinheiro),
                      rotulo("clippdesc", "Desc.").DisplayFormat(dinheiro), rotulo("clippprorrog", "Prorrog.")});
    QRelCliPP.SetFieldDefs({TFieldDef("cliparcod"), TFieldDef("pardes"), TFieldDef("ppdes"), TFieldDef("clpdes"),
                            TFieldDef("clpqtdedias"), TFieldDef("clippparc"), TFieldDef("clipp_pp_pz_medio"),
                            TFieldDef("clipppercfin").DisplayFormat(dinheiro),
                            TFieldDef("clippdesc").DisplayFormat(dinheiro), TFieldDef("clippprorrog")});

    Componentes.Construir(AreaCliente(), DeclaracaoFormCliPP(), {{"relcli", &DsRelCli}, {"pp", &DsPP}});
    TabPlanos = Componentes.Controle(QStringLiteral("TabPlanos"));
    // The panel works on the data module's rows, not on the screen's own queries. The lambda reads
    // m_cliente when called, so a client chosen later is seen by the panel.
    GroupBox1 = new TPainelColunasEspeciais(DMVen()->DsCliPP, [this] { return m_cliente; });
    ColocarPainel(TabPlanos, GroupBox1);
    QRelCli.AfterScroll = [this](TDataSet& d) { QRelCliAfterScroll(d); };

    // These functions are how the shared key and closing routines reach this screen: whether an
    // edit is pending, how to drop it and how to let go of the rows. Closing cancels first, so
    // that no cached row outlives the screen.
    m_dados.edicaoPendente = [this] { return m_alterando; };
    m_dados.cancelarEdicao = [this] { desistir(); };
    m_dados.fechar = [this] {
        QueryCliPP().CancelUpdates();
        QueryCliPP().Close();
    };
    // With no client chosen yet, this leaves only searching and leaving enabled.
    irParaConsulta();
}

TFormCliPP::~TFormCliPP()
{
    // The module's rows stay for the run: nothing this screen left pending goes on to another.
    if (DMVen() && QueryCliPP().Active())
        QueryCliPP().CancelUpdates();
}

TQuery& TFormCliPP::QueryCliPP() const
{
    return DMVen()->QueryCliPP;
}

void TFormCliPP::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
}

void TFormCliPP::atualizarBarra()
{
    // The buttons follow from m_cliente, m_alterando and the loaded rows, so this must run after a
    // change to any of them. A client without special plans can be altered, to enter the first
    // one, but has nothing to delete.
    const bool temPlanos = m_cliente > 0 && QueryCliPP().Active() && !QueryCliPP().IsEmpty();
    tbAlterar->setEnabled(!m_alterando && m_cliente > 0);
    tbExcluir->setEnabled(!m_alterando && temPlanos);
    tbGravar->setEnabled(m_alterando);
    tbBuscar->setEnabled(!m_alterando);
    tbSair->setEnabled(!m_alterando);
    StatusBar1->DefinirTextoPainel(1, m_alterando ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
}

void TFormCliPP::irParaConsulta()
{
    // Only the mode changes here. Pending rows must have been committed or cancelled by the
    // caller, or they would stay in the cache with saving disabled.
    m_alterando = false;
    GroupBox1->Habilitar(false, true);
    atualizarBarra();
}

void TFormCliPP::desistir()
{
    TQuery& q = QueryCliPP();
    q.CancelUpdates();
    q.Open(m_cliente);
    irParaConsulta();
}

// ---- the page "Planos" --------------------------------------------------------------------------------------------

void TFormCliPP::tbBuscarClick()
{
    if (m_alterando)
        return;
    if (!MostrarPesquisa(nullptr, {EditAux, EditCliDes}, {},
                         TConsultaBusca("select parcod,pardes,parcnpjcpf as CNPJCPF,parfan as Fantasia from par,cli "
                                        "where pardes like :0 and parcod = cliparcod order by pardes"),
                         false, true, true))
        return;
    // Text that is empty or not a number converts to 0, and the client already on screen then
    // stays as it was.
    const int cliente = EditAux->text().trimmed().toInt();
    if (cliente <= 0)
        return;
    m_cliente = cliente;
    PanelCodigo->setText(QStringLiteral(" Código => ") + FormatFloat(QStringLiteral("00000000"), cliente));
    // Pending rows are dropped before the query opens for another client, so that they cannot be
    // saved under the new one.
    QueryCliPP().CancelUpdates();
    QueryCliPP().Open(cliente);
    irParaConsulta();
}

void TFormCliPP::tbAlterarClick()
{
    if (m_alterando || m_cliente <= 0)
        return;
    // No transaction: the rows wait in the module's cache until "&Gravar".
    m_alterando = true;
    atualizarBarra();
    PageControl1->setCurrentIndex(0);
    // The group is enabled before the focus is set, because Qt gives no focus to a disabled
    // control.
    GroupBox1->Habilitar(true, true);
    GroupBox1->Edit1->setFocus();
}

void TFormCliPP::tbGravarClick()
{
    if (!m_alterando)
        return;
    TQuery& q = QueryCliPP();
    try {
        // The cache may hold several new and altered plans; inside one transaction either all of
        // them are written or none.
        TControleTransacao::Executar(this, [&] { q.ApplyUpdates(); });
    } catch (const std::exception& e) {
        // Nothing was written: the rows stay pending, to be saved again.
        TratarExcecaoAplicacao(this, e);
        return;
    }
    // Reached only after the transaction succeeded. The early return above leaves m_alterando
    // true, so the user can correct the rows or press save again.
    q.CommitUpdates();
    irParaConsulta();
}

void TFormCliPP::tbExcluirClick()
{
    if (m_alterando || m_cliente <= 0)
        return;
    // The statement goes by client, not by the plan under the cursor, so one use removes the whole
    // set. The toolbar is refreshed afterwards because the rows may be gone.
    ExcluirRegistroSQL(DMVen()->DsCliPP, QStringLiteral("delete from clipp where clippcliparcod=:0"), m_cliente);
    atualizarBarra();
}

void TFormCliPP::tbSairClick()
{
    close();
}

void TFormCliPP::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        TratarTeclasFormulario(&m_dados, Key, Shift, this, PageControl1);
        // A zero key marks Esc as handled; the base class is not called for it, so it cannot act
        // on the same key twice.
        Key = 0;
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCliPP::FormClose(TCloseAction& Action)
{
    // When FecharTela answers false the screen must stay open: caNone cancels the closing and the
    // base class's own step is skipped.
    if (!FecharTela(this, &m_dados)) {
        Action = TCloseAction::caNone;
        return;
    }
    TFormBase::FormClose(Action);
}

// ---- the page "Clientes / PP Especiais" ---------------------------------------------------------------------------

TTrechoSQL TFormCliPP::filtroClientes() const
{
    // The condition is appended to both kClientes and kPlanosClientes, so it may name only tables
    // that both statements join, such as cli and loc. The exists keeps a client with several plans
    // on a single row of the list.
    TTrechoSQL f(QStringLiteral(" where exists (select 1 from clipp where clippcliparcod = cliparcod)"));
    // Each condition counts its parameter from :0, and += is relied on to keep texts and values
    // matched. The text decides, not the number: "12" filters by 12, a blank edit adds nothing,
    // but a typed 0 still filters by 0.
    const auto filtro = [&f](const QLineEdit* e, const char* condicao) {
        if (const int codigo = e->text().trimmed().toInt(); !e->text().trimmed().isEmpty())
            f += TTrechoSQL(QString::fromLatin1(condicao), {codigo});
    };
    filtro(EditVen2, " and clircaparcod = :0");
    filtro(EditRelAv, " and cli_av_codigo = :0");
    filtro(EditLocCod, " and cliloccod = :0");
    filtro(EditRotaCod, " and loc.locrotacod = :0");
    filtro(EditRaCod, " and cliracod = :0");
    // The client's first collection type.
    filtro(EditTcCod, " and exists (select 1 from clitc where clitccliparcod = cliparcod and clitcseq = 1 and "
                      "clitctccod = :0)");
    return f;
}

void TFormCliPP::bbSelecionarClick()
{
    // Stored rather than rebuilt when printing, so that filters edited after this selection do not
    // make the report's rows differ from the list on screen.
    m_filtroListado = filtroClientes();
    QRelCli.Close();
    QRelCli.SetSQL(QString::fromLatin1(kClientes) + m_filtroListado.Texto + QStringLiteral(" order by pardes"));
    QRelCli.Open(m_filtroListado.Parametros());
    // An empty list may bring no scroll to react to, so the plans of the previously listed client
    // are closed here.
    if (QRelCli.IsEmpty())
        QPP.Close();
}

void TFormCliPP::QRelCliAfterScroll(TDataSet& DataSet)
{
    if (DataSet.IsEmpty()) {
        QPP.Close();
        return;
    }
    QPP.Open(DataSet[u"cliparcod"].AsInteger());
}

void TFormCliPP::bbImprCobClick()
{
    if (!QRelCli.Active() || QRelCli.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nao há o que ser Impresso"), tmAdvertencia);
        return;
    }
    QRelCliPP.Close();
    // Rows of one client must come together for the grouping below. Ordering by name alone would
    // mix two clients of the same name; cliparcod keeps them apart.
    QRelCliPP.SetSQL(QString::fromLatin1(kPlanosClientes) + m_filtroListado.Texto
                     + QStringLiteral(" order by pardes, cliparcod, ppdes"));
    QRelCliPP.Open(m_filtroListado.Parametros());
    QStringList nomes{QStringLiteral("Data"), QStringLiteral("QtdeClientes")};
    QStringList valores{LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")),
                        QString::number(QRelCli.RecordCount())};
    if (!EditVen2->text().trimmed().isEmpty()) {
        nomes << QStringLiteral("Vendedor");
        valores << QStringLiteral("Vendedor: ")
                       + Componentes.Controle<QLineEdit>(QStringLiteral("EditVen2Des"))->text();
    }
    // Each listed client and, under it, its special plans; read before drawing.
    struct TClienteImpresso {
        QString Titulo;
        QList<QStringList> Planos;
    };
    QList<TClienteImpresso> clientes;
    int planos = 0;
    QRelCliPP.VisitarRegistros([&](bool) {
        const QString titulo = FormatFloat(QStringLiteral("00000000"), QRelCliPP[u"cliparcod"].AsInteger())
                               + QStringLiteral(" - ") + QRelCliPP[u"pardes"].AsString();
        // A new group starts when the title changes, and the code is part of the title: client 12
        // with two plans gives one "00000012 - ..." entry with two lines.
        if (clientes.isEmpty() || clientes.last().Titulo != titulo)
            clientes.append({titulo, {}});
        // DisplayText applies the display formats set in the constructor, so the percentages print
        // with two decimals.
        const auto texto = [this](const char16_t* campo) { return QRelCliPP[campo].DisplayText(); };
        clientes.last().Planos << QStringList{texto(u"ppdes"), texto(u"clpdes"), texto(u"clpqtdedias"),
                                              texto(u"clippparc").trimmed(), texto(u"clipp_pp_pz_medio"),
                                              texto(u"clipppercfin"), texto(u"clippdesc"), texto(u"clippprorrog")};
        ++planos;
    });
    // The drawing captures the lists by reference, so it can be run only while this method has not
    // returned.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p);
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Linha(e.Parametro(QStringLiteral("EmpEndereco")));
        pagina.Traco();
        pagina.Linha(QStringLiteral("Planos de Pagamento Especiais do Cliente"), true, 13);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
        // The parameter was added only when a seller filter was typed; otherwise it reads as empty
        // and the line is left out.
        if (const QString vendedor = e.Parametro(QStringLiteral("Vendedor")); !vendedor.isEmpty())
            pagina.Linha(vendedor);
        pagina.Espaco(8);
        for (const TClienteImpresso& c : clientes) {
            pagina.Linha(c.Titulo, true, 10);
            // The eight widths, the eight headings and the eight texts collected for each plan
            // match by position; a column added to one has to be added to all three.
            pagina.Tabela({120, 100, 35, 90, 50, 45, 45, 38},
                          {QStringLiteral("Plano"), QStringLiteral("Coluna"), QStringLiteral("Dias"),
                           QStringLiteral("Condições"), QStringLiteral("P.Médio"), QStringLiteral("% Fin."),
                           QStringLiteral("% Desc."), QStringLiteral("Prorr.")},
                          c.Planos, 4);
        }
        pagina.Traco();
        pagina.Linha(QStringLiteral("Quantidade de Clientes: ") + e.Parametro(QStringLiteral("QtdeClientes")), true);
    };
    // The last argument is the number of plan lines, not of clients; the client count travels as
    // the QtdeClientes parameter.
    DMImpressao().ExecutarProjetoRave(QStringLiteral("CliXCliPP.RAV"), nomes, valores, desenho, planos);
}

} // namespace tavoren
