/*
 * Runs the service-order screen: an order is edited together with its items, installments and
 * attached product invoices, then saved, invoiced, sent or cancelled. Abrir loads an order by code
 * and QServAfterScroll refills everything that depends on it. Edits stay in cached datasets until
 * Gravar checks them, locks the order and its client, and writes all of it in one transaction.
 * While the screen fills fields itself, m_carregando silences the change handlers. m_codigoLido
 * and m_versao remember what was read, so that a save can tell whether the stored order has
 * changed since.
 */
#include "UnPVServ.h"

#include "EventosServ.h"
#include "UnFormPVServIncluirNF.h"
#include "UnPVServBusca.h"
#include "UnServicoPVServFaturar.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/TextoDocumento.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/ConversionError.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/data/UnParcelasInfo.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "registers/clients/UnFormExt.h"
#include "reports/UnRelatorioJasper.h"
#include "sales/rules/UnAuxiliaresPedido.h"
#include "sales/rules/UnRegrasCredito.h"
#include "sales/rules/UnReservaEstoque.h"
#include "stock/services/UnMovimentoEstoque.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

namespace tavoren {

namespace {

// The text leaves as UTF-8, which is how the handlers that show it read it back
// (QString::fromUtf8), so accented letters survive the trip through std::runtime_error.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

QString Reais(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// Sums of doubles drift (0.1 + 0.2 gives 0.30000000000000004), so the credit, installment and
// order-total checks pass their amounts through here rather than compare the raw values.
double Centavos(double v)
{
    return ArredondarDuasCasas(v);
}

// Fields that need a label, mask or format are declared one by one, the others by name alone in
// the loop. The type of freight is the one marked required, and QServNewRecord gives it a value
// from the start.
std::vector<TFieldDef> CamposServ()
{
    const QString data = QStringLiteral("!99/99/9999;1;_");
    std::vector<TFieldDef> campos{
        TFieldDef("servcod").DisplayLabel(QStringLiteral("Código")),
        TFieldDef("servcliparcod").DisplayLabel(QStringLiteral("Parceiro")),
        TFieldDef("servopnfcod").DisplayLabel(QStringLiteral("Operação da Nota Fiscal")),
        TFieldDef("servtipofrete").DisplayLabel(QStringLiteral("Tipo de Frete")).Size(1).Required(),
        TFieldDef("servvltotal").DisplayLabel(QStringLiteral("Total")).Money(),
        TFieldDef("servsta").DisplayLabel(QStringLiteral("Status")).Size(2),
        TFieldDef("servnfnum").DisplayLabel(QStringLiteral("Número")),
        TFieldDef("servnfserie").DisplayLabel(QStringLiteral("Serie")).Size(4),
        TFieldDef("servdtlanc").DisplayLabel(QStringLiteral("Data de Lançamento")).EditMask(data),
        TFieldDef("servdtemi").DisplayLabel(QStringLiteral("Data de Emissão")).EditMask(data),
        TFieldDef("servareatrabalhada").DisplayLabel(QStringLiteral("Área Trabalhada")).Format(QStringLiteral("#,##0.00")),
        TFieldDef("servhoratrabalhada").DisplayLabel(QStringLiteral("Horas Trabalhadas")).Format(QStringLiteral("#,##0.00"))};
    for (const char* nome : {"servempparcod", "servplpgcod", "servtccod", "servvldesc", "servnumped", "servcol",
                             "servtranspcod", "servveicod", "servcadusuparcod", "servcadhorario", "servaltusuparcod",
                             "servalthorario"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

// The service's description comes from the join with proserv and is not a column of servi, so it
// is marked NoUpdate: it can be shown and set in the cache without entering the generated update.
std::vector<TFieldDef> CamposServI()
{
    std::vector<TFieldDef> campos{TFieldDef("serviproservcod").DisplayLabel(QStringLiteral("Código")),
                                  TFieldDef("servivltotal").DisplayLabel(QStringLiteral("Vl.Venda")).Money(),
                                  TFieldDef("serviqtde").DisplayLabel(QStringLiteral("Qtde")).Format(QStringLiteral("#,##0.##")),
                                  TFieldDef("serviarea").DisplayLabel(QStringLiteral("Área")).Format(QStringLiteral("#,##0.##")),
                                  TFieldDef("servdtlanc").DisplayLabel(QStringLiteral("Dt.Lanc")),
                                  TFieldDef("proservdes").DisplayLabel(QStringLiteral("Serviço")).NoUpdate()};
    for (const char* nome : {"serviservempparcod", "serviservcod", "serviobs", "serviprestcod", "servicnae",
                             "servicoditemlistaserv", "servicodtribmun", "servicadusuparcod", "servicadhorario",
                             "servialtusuparcod", "servialthorario"})
        campos.push_back(TFieldDef(nome));
    return campos;
}

// Raises on blank text as well as on an impossible date: "31/02/2024" gives an invalid QDate and
// so a ConversionError. The result is midnight of the day.
QDateTime LerData(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(texto.trimmed()));
    return QDateTime(d, QTime(0, 0));
}

// Blank text raises here instead of counting as 0, because toInt reports failure for it, as it
// does for letters and for a number too large for an int.
int LerInteiroObrigatorio(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto.trimmed()));
    return v;
}

// An invalid variant becomes an empty string. That is what value(n) gives for a list that is too
// short, so a query that found no row and a column that is null read the same to the callers.
QString Texto(const QVariant& v)
{
    return v.toString().trimmed();
}

} // namespace

// The order of the steps matters. The datasets get their SQL and fields before Construir binds the
// controls to them, the control pointers are looked up only after Construir has created the
// controls, and the handlers are in place before Abrir(0) loads the empty screen.
TFormPVServ::TFormPVServ(QWidget* parent)
    : TFormCRUD(parent), UsServ(TUpdateSQL::Table(QStringLiteral("serv"), {QStringLiteral("servcod")}, true)),
      UsServI(TUpdateSQL::Table(QStringLiteral("servi"),
                                {QStringLiteral("serviservempparcod"), QStringLiteral("serviservcod"),
                                 QStringLiteral("serviproservcod")},
                                true)),
      DsServ(&QServ, false), DsServI(&QServI, false), DsServPlpg(&QServPlpg, false), DsNFeServ(&QNFeServ, false),
      DsNotas(&QNotas, false)
{
    setObjectName(QStringLiteral("FormPVServ"));
    QServ.Name = QStringLiteral("QServ");
    // Abrir(0) relies on no stored order having code 0: the query then opens empty, ready for a
    // new record. A cancelled order is filtered out, so opening its code gives the same empty
    // screen.
    QServ.SetSQL(QStringLiteral("select * from serv where servcod = :0 and servsta <> 'EX'"));
    QServ.SetFieldDefs(CamposServ());
    QServ.SetUpdateObject(&UsServ);
    // A Post on the order or its items only reaches memory. The database is written when Gravar
    // applies both caches inside its transaction.
    QServ.SetCachedUpdates(true);
    QServI.Name = QStringLiteral("QServI");
    // The left join keeps an item on the screen even when its service no longer has a row in
    // proserv; only the description is then blank.
    QServI.SetSQL(QStringLiteral("select servi.*, cast(proservdes as varchar(100)) as proservdes from servi left join "
                                 "proserv on proservcod = serviproservcod where serviservcod = :0 order by "
                                 "serviproservcod"));
    QServI.SetFieldDefs(CamposServI());
    QServI.SetUpdateObject(&UsServI);
    QServI.SetCachedUpdates(true);
    // Written whole by the save (renumbering moves their keys), so the cache is never applied.
    QServPlpg.Name = QStringLiteral("QServPlpg");
    // The column botaoDelete is a constant text standing in each row as a button. A click on it is
    // recognised by the field name further down and removes the installment.
    QServPlpg.SetSQL(QStringLiteral("select servplpg.*, tcdes, cast(' X ' as varchar(3)) as botaoDelete from servplpg "
                                    "left join tc on tccod = servplpgtccod where servplpgpvcod = :0 order by "
                                    "servplpgparc"));
    QServPlpg.SetFieldDefs({TFieldDef("servplpgpvcod"), TFieldDef("servplpgparc").DisplayLabel(QStringLiteral("Parc")),
                            TFieldDef("servplpgtccod").DisplayLabel(QStringLiteral("Cod.")),
                            TFieldDef("tcdes").DisplayLabel(QStringLiteral("Cobrança")).NoUpdate(),
                            TFieldDef("servplpgdtvenc").DisplayLabel(QStringLiteral("Dt.Venc")),
                            TFieldDef("servplpgv").DisplayLabel(QStringLiteral("Valor")).Money(),
                            TFieldDef("botaoDelete").DisplayLabel(QStringLiteral(" ")).NoUpdate()});
    QServPlpg.SetCachedUpdates(true);
    QNFeServ.Name = QStringLiteral("QNFeServ");
    QNFeServ.SetSQL(QStringLiteral("select * from nfeserv where nfeservservcod = :0 and nfeservnfempparcod = :1"));
    QNotas.Name = QStringLiteral("QNotas");
    // An attached invoice need not have an NF-e record, hence the left join on nfe. The test for a
    // code above 0 keeps a new order, whose code is 0, from listing anything.
    QNotas.SetSQL(QStringLiteral("select  nfcod,nfnum,nfserie,nfdtemi,nfparcod,pardes,nfempparcod,nfvl"
                                 ",nfe_infprot_nprot,nfechave from nf join par on parcod = nfparcod join opnf on "
                                 "opnfcod = nfopnfcod left join nfe on nfenfcod = nfcod where nfservcod = :0 and "
                                 "nfservcod is not null and nfservcod > 0 and opnfnat = 'S' and nftipoemissao = 'P' "
                                 "order by nfnum"));
    // Attaching and removing invoices changes only this cache. The cache itself is never applied:
    // GravarNotasVinculadas reads the listed codes from it and updates nf.
    QNotas.SetCachedUpdates(true);
    QNotas.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };

    // The names in the map are the ones the screen declaration uses to pick a data source, so a
    // name changed here has to change there too.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPVServ(),
                          {{"serv", &DsServ}, {"servi", &DsServI}, {"plpg", &DsServPlpg}, {"nf", &DsNotas}});
    setWindowTitle(QStringLiteral("Notas de Serviço"));
    EditCliDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCliDes"));
    EditOPNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOPNFDes"));
    EditOPNFSta = Componentes.Controle<QLineEdit>(QStringLiteral("EditOPNFSta"));
    EditProServDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditProServDes"));
    EditPrestDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditPrestDes"));
    EditCobDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCobDes"));
    for (QToolButton* b : {tbImprimir, tbCopiar, tbListagem})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormPVServ::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormPVServ::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormPVServ::tbGravarClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormPVServ::tbBuscarClick);
    tbFaturar = AdicionarBotao(QStringLiteral("tbFaturar"), {QStringLiteral("Faturar")});
    connect(tbFaturar, &QToolButton::clicked, this, &TFormPVServ::tbFaturarClick);
    ToolButton5 = AdicionarBotao(QStringLiteral("ToolButton5"), {QStringLiteral("Impr.Rasc.NF")});
    connect(ToolButton5, &QToolButton::clicked, this, &TFormPVServ::ToolButton5Click);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormPVServ::tbExcluirClick);
    tbEnviar = AdicionarBotao(QStringLiteral("tbEnviar"), {QStringLiteral("NFe")});
    connect(tbEnviar, &QToolButton::clicked, this, &TFormPVServ::tbEnviarClick);
    tbNFse40 = AdicionarBotao(QStringLiteral("tbNFse40"), {QStringLiteral("NFseX")});
    connect(tbNFse40, &QToolButton::clicked, this, &TFormPVServ::tbNFseXClick);
    DBGridNotas->OnDblClick = [this](TDBGrid&) { DBGridNotasDblClick(); };

    QServ.OnNewRecord = [this](TDataSet& d) { QServNewRecord(d); };
    QServ.BeforePost = [this](TDataSet& d) { QServBeforePost(d); };
    // On a new order Codigo() is still 0 at this point. QServBeforePost later writes the real code
    // into every item, so the 0 does not reach the database.
    QServI.OnNewRecord = [this](TDataSet& d) {
        d[u"serviservempparcod"].SetAsInteger(QServ[u"servempparcod"].AsInteger());
        d[u"serviservcod"].SetAsInteger(Codigo());
    };
    // The new row gets the number after the existing ones: with two installments listed it becomes
    // number 3. This holds because ExcluirParcela renumbers from 1 and leaves no gap.
    QServPlpg.OnNewRecord = [this](TDataSet& d) {
        d[u"servplpgpvcod"].SetAsInteger(Codigo());
        d[u"servplpgparc"].SetAsInteger(d.RecordCount() + 1);
    };
    QServPlpg.AfterEdit = [this](TDataSet& d) { QServPlpgAfterEdit(d); };
    // Notes that the clerk changed the value of an existing installment, compared in cents with
    // what QServPlpgAfterEdit kept. The mark is used once the row is posted. Rows rewritten by the
    // redistribution do not count, or each would start another one. The description is looked up
    // again because the charge type may have been typed over.
    QServPlpg.BeforePost = [this](TDataSet& d) {
        if (d.State() == TDataSetState::dsEdit && !m_redistribuindo
            && Centavos(d[u"servplpgv"].AsFloat()) != Centavos(m_valorAntes))
            m_valorEditado = true;
        d[u"tcdes"].SetAsString(Lookups::TipoCobranca.Descricao(d[u"servplpgtccod"].Value()));
    };
    QServPlpg.AfterPost = [this](TDataSet& d) { QServPlpgAfterPost(d); };
    QServPlpg.AfterDelete = [this](TDataSet&) { AtualizarTotaisParcelas(); };
    // The chosen client brings its plan and charge type; the chosen operation decides how the note is numbered.
    QServ[u"servcliparcod"].OnChange = [this](TField&) {
        // Loading an order or clearing the client also sets this field. Without the flag that
        // would repeat the overdue checks and replace the order's own plan and charge type with
        // the client's defaults.
        if (!m_carregando && QServ.IsEditing())
            CarregarCliente();
    };
    QServ[u"servopnfcod"].OnChange = [this](TField&) {
        if (!m_carregando && QServ.IsEditing()) {
            CarregarOperacao();
            AtualizarBotoes();
        }
    };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { AtualizarBotoes(); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { QServAfterScroll(); };

    // Enter in the quantity adds the item. The key is emptied first so that nothing after this
    // handler acts on it as Enter; other keys go through the decimal filter.
    TEventosControle::De(EditQtde)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            IncluirItem();
            return;
        }
        FiltrarTeclaDecimal(k, EditQtde->text());
    };
    // Enter in the due date generates the installments, again with the key emptied before the work
    // is done.
    TEventosControle::De(EditDtVenc)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            EditDtVencEnter();
        }
    };
    for (QLineEdit* e : {EditVlTotal, EditVlUnit})
        TEventosControle::De(e)->OnKeyPress = [e](QWidget*, QChar& k) { FiltrarTeclaDecimal(k, e->text()); };
    TEventosControle::De(EditProServCod)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    DBGrid2->OnDblClick = [this](TDBGrid&) { DBGrid2DblClick(); };
    // The clerk types over the charge type, due date and value of an installment; the rest is the screen's.
    for (const char* campo : {"servplpgparc", "tcdes", "botaoDelete"})
        if (TColumn* c = DBGridServPlpg->ColumnByFieldName(QString::fromLatin1(campo)))
            c->SetReadOnly(true);
    // The signal fires for a click on any cell, so the selected field decides: only the delete
    // column removes the installment.
    connect(DBGridServPlpg, &QAbstractItemView::clicked, this, [this] {
        if (TField* f = DBGridServPlpg->SelectedField(); f && f->FieldName() == u"botaoDelete")
            ExcluirParcela();
    });
    DBGridServPlpg->OnDrawColumnCell = [](TDBGrid& g, QPainter& p, const QRect& r, int linha, int, TColumn& c,
                                          bool selecionada) {
        g.DefaultDrawColumnCell(p, r, linha, c, selecionada,
                                c.FieldName == u"botaoDelete" ? QColor(Qt::red) : QColor());
    };
    Inicializar();

    // The municipal codes of the items are the Federal District's.
    const QString uf = Texto(AbrirConsultaValor(
        QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"), Sessao().Empresa));
    m_df = uf == u"DF";
    tbNFse40->setText(m_df ? QStringLiteral("NFseX") : QStringLiteral("NFSe"));
    m_empresaEmiteNFe = Texto(AbrirConsultaValor(QStringLiteral("select conf_usa_nfe from conf where confempparcod = :0"),
                                                 Sessao().Empresa))
                        == u"S";
    // Only a company issuing NF-e sends the order's note from here.
    tbEnviar->setVisible(m_empresaEmiteNFe);
    if (!m_df)
        for (const char* nome : {"EditCNAECod", "EditLCCod", "EditTribMunCod"}) {
            // The related controls are found by names derived from the edit's name. "EditCNAECod"
            // gives "Label_EditCNAECod", "EditCNAEDes" and, from the 4 characters after "Edit" (11
            // - 7), "sbCNAE". A control that does not follow this pattern stays visible, since a
            // name not found is skipped.
            const QString n = QString::fromLatin1(nome);
            for (const QString& parte :
                 {n, QStringLiteral("Label_") + n, QString(n).replace(QStringLiteral("Cod"), QStringLiteral("Des")),
                  QStringLiteral("sb") + n.mid(4, n.size() - 7)})
                if (QWidget* w = findChild<QWidget*>(parte))
                    w->hide();
        }
    PageControl1->setCurrentIndex(0);
    Abrir(0);
}

TFormPVServ::~TFormPVServ() = default;

// Returns 0 when nothing is loaded and for a new order not yet posted. After QServBeforePost it
// returns the code drawn from the sequence even if the row was never stored, so it can't tell a
// new order from a stored one; Gravar uses m_codigoLido for that.
int TFormPVServ::Codigo() const
{
    return QServ.Active() && !QServ.IsEmpty() ? const_cast<TQuery&>(QServ)[u"servcod"].AsInteger() : 0;
}

// This is the header field, not a sum over the items. IncluirItem and VerificarItemExistente
// adjust it with every item they change, and any new way of changing items has to do the same.
double TFormPVServ::TotalPedido() const
{
    return QServ.Active() && !QServ.IsEmpty() ? Centavos(const_cast<TQuery&>(QServ)[u"servvltotal"].AsFloat()) : 0;
}

// The one way an order gets onto the screen. A code of 0, unknown or cancelled leaves the screen
// empty. Saving, invoicing, sending and cancelling all come back through here, so that the screen
// shows what is stored.
void TFormPVServ::Abrir(int Codigo)
{
    QServ.Close();
    QServ.Open(Codigo);
    QServAfterScroll();
}

// Dates come from the server, so a workstation with a wrong clock does not date the order. The
// code 0 is provisional until the first Post replaces it with a sequence value.
void TFormPVServ::QServNewRecord(TDataSet& d)
{
    const QDateTime agora = ObterDataHoraServidor();
    d[u"servsta"].SetAsString(QStringLiteral("AA"));
    d[u"servcod"].SetAsInteger(0);
    d[u"servnumped"].SetAsInteger(0);
    d[u"servempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"servvltotal"].SetAsFloat(0);
    d[u"servtipofrete"].SetAsString(QStringLiteral("0"));
    d[u"servdtemi"].SetAsDate(agora.date());
    d[u"servdtlanc"].SetAsDate(agora.date());
}

// Refills everything that hangs on the current order. The operation is loaded first because the
// button rules read its status and issue type, and the buttons are updated last, when items and
// flags are in place.
void TFormPVServ::QServAfterScroll()
{
    m_carregando = true;
    const int codigo = Codigo();
    const bool tem = QServ.Active() && !QServ.IsEmpty();
    CarregarOperacao();
    CarregarObservacao();
    PageControlObs->setTabText(0, MemoObs->toPlainText().isEmpty() ? QStringLiteral("Observação")
                                                                  : QStringLiteral("Observação - NOVA OBSERVAÇÃO"));
    Componentes.PreencherDescricoes();
    const int cliente = tem ? QServ[u"servcliparcod"].AsInteger() : 0;
    // One query brings the client and, through subselects, the descriptions of the charge type and
    // plan. The results are read by position, so the order of the columns must be kept. When no
    // client matches, the list is empty and all these fields show blank, the two descriptions
    // included.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select pardes, parfan, parcnpjcpf, clilim, (select tcdes from tc where tccod "
                                          "= :0), (select plpgdes from plpg where plpgcod = :1) from par left join cli "
                                          "on cliparcod = parcod where parcod = :2"),
                           QVariantList{tem ? QServ[u"servtccod"].AsInteger() : 0,
                                        tem ? QServ[u"servplpgcod"].AsInteger() : 0, cliente})
            .toList();
    EditCliDesCab->setText(Texto(c.value(0)));
    EditFantasia->setText(Texto(c.value(1)));
    EditFantasiaCab->setText(Texto(c.value(1)));
    EditCNPJCPF->setText(TextoDocumento(Texto(c.value(2))));
    // Without a client the limits stay blank, because a shown 0,00 would read as a client who has
    // no credit.
    EditLimite->setText(cliente > 0 ? Reais(c.value(3).toDouble()) : QString());
    EditTCDes->setText(Texto(c.value(4)));
    EditPlPgDes->setText(Texto(c.value(5)));
    EditLimiteDisp->setText(cliente > 0 ? Reais(ObterLimiteCreditoDisponivel(cliente, 0)) : QString());
    m_clienteCarregado = cliente;
    QServI.Close();
    QServI.Open(codigo);
    QNFeServ.Close();
    QNFeServ.Open(QVariantList{codigo, Sessao().Empresa});
    // "Dados Sefaz": the order's NF-e record as the authority answered it.
    for (auto [nome, campo] : {std::pair{"EditSefazChave", u"nfeservchave"},
                               {"EditSefazProtocolo", u"nfeserv_infprot_nprot"},
                               {"EditSefazRecebimento", u"nfeserv_infprot_dhrecbto"},
                               {"EditSefazMensagem", u"nfeserv_infprot_msg"},
                               {"EditSefazAmbiente", u"nfeserv_infprot_tpamb"},
                               {"EditSefazVersao", u"nfeserv_infprot_veraplic"},
                               {"EditSefazDigVal", u"nfeserv_infprot_digval"},
                               {"EditSefazStatus", u"nfeserv_infprot_cstat"}})
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))
            ->setText(QNFeServ.IsEmpty() || !QNFeServ.FindField(campo) ? QString() : QNFeServ[campo].AsString());
    // The installments and invoices are closed and opened again on the order's code, so rows of
    // the previous order do not linger. For code 0 they open empty.
    QServPlpg.Close();
    QServPlpg.Open(codigo);
    QNotas.Close();
    QNotas.Open(codigo);
    // What another workstation's save would change: the order is saved over only as it was read here.
    m_codigoLido = codigo;
    // The time is compared as text with microseconds, so two saves within one second still differ.
    // An order never altered has a null time, read as empty text both here and in Gravar, and the
    // two then match.
    m_versao = codigo > 0 ? Texto(AbrirConsultaValor(QStringLiteral("select coalesce(to_char(servalthorario, "
                                                                    "'YYYY-MM-DD HH24:MI:SS.US'), '') from serv where "
                                                                    "servcod = :0"),
                                                     codigo))
                          : QString();
    LimparItem();
    // The flag falls only after every field is filled; the totals and buttons that follow read the
    // finished record.
    m_carregando = false;
    AtualizarTotaisParcelas();
    AtualizarBotoes();
}

// Works out each button and group anew from the edit state, the order's status and its operation.
// It has to be called after a change in any of these; the screen state, the operation and the
// items already do so.
void TFormPVServ::AtualizarBotoes()
{
    const bool tem = QServ.Active() && !QServ.IsEmpty();
    const bool edicao = Editando();
    const QString status = tem ? QServ[u"servsta"].AsString().trimmed() : QString();
    // An entry operation is left out because Gravar invoices such an order itself right after
    // storing it.
    tbFaturar->setEnabled(!edicao && Codigo() > 0 && !EmissaoEntrada() && status != u"FT");
    tbEnviar->setEnabled(m_empresaEmiteNFe && !edicao && Codigo() > 0 && m_statusOperacao != u"G");
    tbNFse40->setEnabled(!edicao);
    tbExcluir->setEnabled(!edicao && Codigo() > 0);
    // This can only take the permission away: a button that is already disabled stays so. An order
    // in a status other than "AA" can be viewed but not altered.
    if (!edicao)
        tbAlterar->setEnabled(tbAlterar->isEnabled() && tem && status == u"AA");
    Componentes.Habilitar(QStringLiteral("edicao"), edicao);
    Componentes.Habilitar(QStringLiteral("item"), edicao);
    // The client can be changed only while the order has no items; once the first is added, it has
    // to be removed again to free the client.
    Componentes.Habilitar(QStringLiteral("cliente"), edicao && QServI.Active() && QServI.IsEmpty());
    // The number and series of the note are typed only for a note the provider issued (an entry's operation);
    // any other is numbered by the company when invoiced.
    Componentes.Habilitar(QStringLiteral("nota"), edicao && EmissaoEntrada(),
                          edicao ? QStringLiteral("O número e a série são dados ao faturar, pela numeração da empresa; "
                                                  "só a nota de um prestador, numa operação de entrada, traz os seus.")
                                 : QString());
    MemoObs->setReadOnly(!edicao);
}

// Abrir(0) drops the previous order before the new record is created. QServAfterScroll then runs
// again, so that the panels and the items, installments and invoices follow the new record and not
// the empty dataset.
void TFormPVServ::tbNovoClick()
{
    if (Editando())
        return;
    Abrir(0);
    Controle()->Novo();
    QServAfterScroll();
    PageControl1->setCurrentIndex(0);
    DBEditCliCod->setFocus();
}

void TFormPVServ::tbAlterarClick()
{
    if (Editando() || !tbAlterar->isEnabled())
        return;
    Controle()->Alterar();
    AtualizarBotoes();
}

// The chosen code stays at 0 or below when the search closes without a choice, and the order on
// the screen is then kept.
void TFormPVServ::tbBuscarClick()
{
    if (Editando())
        return;
    TFormPVServBusca busca(this);
    busca.ShowModal();
    if (busca.CodigoEscolhido() > 0)
        Abrir(busca.CodigoEscolhido());
}

// ---- client and operation ------------------------------------------------------------------------------------

void TFormPVServ::LimparCliente()
{
    // Clearing the client's field fires its change handler, which would come back here through
    // CarregarCliente, so the flag is raised. Its former value is restored, not set to false, so
    // that a caller already loading stays in that state.
    const bool antes = m_carregando;
    m_carregando = true;
    if (QServ.IsEditing())
        for (const char16_t* campo : {u"servcliparcod", u"servtccod", u"servplpgcod"})
            QServ[campo].Clear();
    m_carregando = antes;
    for (QLineEdit* e : {EditCliDes, EditFantasia, EditCNPJCPF, EditLimite, EditLimiteDisp, EditCliDesCab,
                         EditFantasiaCab, EditTCDes, EditPlPgDes})
        e->clear();
    m_clienteCarregado = 0;
}

// Runs when the clerk chooses another client: takes over the plan, checks for overdue or returned
// documents, and only then shows the limits and the charge type. A blocked client is cleared from
// the order again.
void TFormPVServ::CarregarCliente()
{
    const int cliente = QServ[u"servcliparcod"].AsInteger();
    if (cliente <= 0) {
        LimparCliente();
        return;
    }
    // The columns are used by position (0 document, 2 automatic block, 3 negotiation, 4 to 6
    // charge type, 7 and 8 plan, 9 limit, 10 name), so a new one belongs at the end. The inner
    // join with cli means that a person without a client record finds no row and is cleared.
    const QVariantList c =
        AbrirConsultaValor(QStringLiteral("select parcnpjcpf, parfan, clibloqauto, clinegociacao, clitctccod, tcdes, "
                                          "tctdoc, cli_plano_pagamento, plpgdes, clilim, pardes from par join cli on "
                                          "cliparcod = parcod left join clitc on clitccliparcod = cliparcod and "
                                          "clitcseq = 1 left join tc on tccod = clitctccod left join plpg on plpgcod = "
                                          "cli_plano_pagamento where parcod = :0"),
                           cliente)
            .toList();
    if (c.isEmpty()) {
        LimparCliente();
        return;
    }
    m_carregando = true;
    if (c.value(7).toInt() > 0) {
        QServ[u"servplpgcod"].SetAsInteger(c.value(7).toInt());
        EditPlPgDes->setText(Texto(c.value(8)));
    }
    m_carregando = false;
    QString bloqueio;
    // The checks run only for clients with the automatic block set to "S", which Gravar switches
    // on for the client of each order it saves.
    if (Texto(c.value(2)) == u"S") {
        const int dias =
            AbrirConsultaValor(QStringLiteral("select coalesce(confdiasatraso, 0) from conf where confempparcod = :0"),
                               Sessao().Empresa)
                .toInt();
        // The days late are compared with the company's tolerance. With 5 days, a document due on
        // 10 March blocks the client from 15 March on.
        if (ExisteRegistro(QStringLiteral("select 'ATRASOU' from doc where docsta not in ('BA','EX','RN') and "
                                          "docdevparcod=:0 and doctipo in ('CRC','CRO') group by docdvenc having "
                                          "(cast(now() as date) - docdvenc)>=:1 limit 1"),
                           QVariantList{cliente, dias}))
            bloqueio = QStringLiteral("Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. "
                                      "Verifique a movimentação do cliente.");
        // When both conditions hold, this message replaces the one about late installments, so the
        // clerk sees a single reason.
        if (ExisteRegistro(QStringLiteral("select 'DEVOLVEU' from doc where docsta='DD' and docdevparcod=:0 and "
                                          "doctipo in ('CRC','CRO')"),
                           cliente))
            bloqueio = QStringLiteral("Lançamento de Serviços bloqueado automaticamente devido devolução de cheque. "
                                      "Verifique a movimentação do cliente.");
    }
    // Only a client whose negotiation field is "S" gets the question, and only a yes lets the
    // order go on. For the others the test stops before the question and the block applies.
    if (!bloqueio.isEmpty()
        && !(Texto(c.value(3)) == u"S"
             && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para "
                                               "aceitar pedidos nessa situação. Deseja continuar?"),
                                tmConfirmacao)
                    == mrYes)) {
        MostrarMensagem(bloqueio, tmAdvertencia);
        {
            // The inner scope destroys the analysis window before the client is cleared and the
            // focus goes back to the client's code.
            auto analise = std::make_unique<TFormExt>();
            analise->CarregarCliente(cliente);
            analise->ShowModal();
        }
        // Clears the plan as well, which was already written to the order above, so nothing of the
        // refused client stays behind.
        LimparCliente();
        DBEditCliCod->setFocus();
        return;
    }
    EditCNPJCPF->setText(TextoDocumento(Texto(c.value(0))));
    EditLimite->setText(Reais(c.value(9).toDouble()));
    EditLimiteDisp->setText(Reais(ObterLimiteCreditoDisponivel(cliente, 0)));
    EditFantasia->setText(Texto(c.value(1)));
    EditFantasiaCab->setText(Texto(c.value(1)));
    EditCliDesCab->setText(Texto(c.value(10)));
    // A first charge type with document "BO" is not proposed; the order keeps the charge type it
    // had and the clerk chooses one.
    if (c.value(4).toInt() > 0 && Texto(c.value(6)) != u"BO") {
        m_carregando = true;
        QServ[u"servtccod"].SetAsInteger(c.value(4).toInt());
        m_carregando = false;
        EditTCDes->setText(Texto(c.value(5)));
    }
    m_clienteCarregado = cliente;
}

// Keeps the traits of the operation that later decisions need: buttons, credit check, minimum
// order value, boleto check and the way of cancelling. With no operation the query finds no row
// and all of them become empty, so those of the previous order do not remain in force.
void TFormPVServ::CarregarOperacao()
{
    const int operacao = QServ.Active() && !QServ.IsEmpty() ? QServ[u"servopnfcod"].AsInteger() : 0;
    const QVariantList o =
        AbrirConsultaValor(QStringLiteral("select opnfsta, opnftopnfcod, opnftipoemissaonf, opnfcpr from opnf where "
                                          "opnfcod = :0"),
                           operacao)
            .toList();
    m_statusOperacao = Texto(o.value(0));
    m_tipoOperacao = Texto(o.value(1));
    m_tipoEmissao = Texto(o.value(2)).toUpper();
    m_operacaoCPR = Texto(o.value(3)) == u"S";
}

// ---- items ---------------------------------------------------------------------------------------------------

void TFormPVServ::LimparItem()
{
    // Empties only the entry fields, never the item rows. The description fields are searched by
    // name and skipped when absent.
    for (QLineEdit* e : {EditProServCod, EditProServDes, EditVlTotal, EditQtde, EditObs, EditVlUnit, EditPrestCod,
                         EditPrestDes, EditArea, EditDtPrest, EditCNAECod, EditLCCod, EditTribMunCod})
        e->clear();
    for (const char* nome : {"EditCNAEDes", "EditLCDes", "EditTribMunDes"})
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->clear();
}

// Leaving the service code checks it in steps: a client must be chosen, the code must exist, then
// the price is filled in, and last comes the question about a service already on the order. That
// last step may overwrite the price with the item's own values, so it has to stay after
// CarregarValorServico.
void TFormPVServ::EditProServCodExit()
{
    if (!QServ.IsEditing() || EditProServCod->text().trimmed().isEmpty())
        return;
    if (QServ[u"servcliparcod"].AsInteger() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditProServCod->clear();
        DBEditCliCod->setFocus();
        return;
    }
    const int servico = EditProServCod->text().trimmed().toInt();
    if (!Lookups::ServicoItem.Existe(servico)) {
        MostrarMensagem(QStringLiteral("Código \"Produto\" inexistente!"), tmAdvertencia);
        EditProServCod->clear();
        EditProServDes->clear();
        EditProServCod->setFocus();
        return;
    }
    EditProServDes->setText(Lookups::ServicoItem.Descricao(servico));
    CarregarValorServico();
    VerificarItemExistente();
}

// Proposes the registered price as the total, and 1 as the quantity when none was typed; a
// quantity already there is kept. A service without a row reads as 0, which IncluirItem refuses.
void TFormPVServ::CarregarValorServico()
{
    const double valor =
        AbrirConsultaValor(QStringLiteral("select proservvl,proservcod from proserv where proservcod = :0"),
                           EditProServCod->text().trimmed().toInt())
            .toList()
            .value(0)
            .toDouble();
    EditVlTotal->setText(FormatFloat(QStringLiteral("#0.00"), valor));
    if (EditQtde->text().trimmed().isEmpty())
        EditQtde->setText(QStringLiteral("1"));
    EditObs->setFocus();
}

// A service stands once per order, since its code is part of the item's key. For one already
// listed the clerk may alter it, delete it or give up. Altering only copies the row into the entry
// fields; IncluirItem later finds the same row by its code and replaces it.
void TFormPVServ::VerificarItemExistente()
{
    const int servico = EditProServCod->text().trimmed().toInt();
    if (servico <= 0 || !QServI.Locate(QStringLiteral("serviproservcod"), servico))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == u"mrAlterar") {
        EditProServDes->setText(QServI[u"proservdes"].AsString());
        EditObs->setText(QServI[u"serviobs"].AsString());
        EditPrestCod->setText(QServI[u"serviprestcod"].AsInteger() > 0 ? QServI[u"serviprestcod"].AsString() : QString());
        EditCNAECod->setText(QServI[u"servicnae"].AsString());
        EditLCCod->setText(QServI[u"servicoditemlistaserv"].AsString());
        EditTribMunCod->setText(QServI[u"servicodtribmun"].AsString());
        EditVlTotal->setText(Reais(QServI[u"servivltotal"].AsFloat()));
        EditQtde->setText(FormatFloat(QStringLiteral("0.##"), QServI[u"serviqtde"].AsFloat()));
        EditVlTotal->setFocus();
        EditVlTotal->selectAll();
    } else if (r == u"mrExcluir") {
        // The order's total is reduced before the row goes, because the value is read from that
        // row: an order of 500.00 losing an item of 120.00 becomes 380.00.
        QServ[u"servvltotal"].SetAsFloat(Centavos(TotalPedido() - QServI[u"servivltotal"].AsFloat()));
        QServI.Delete();
        LimparItem();
        AtualizarBotoes();
    } else {
        LimparItem();
    }
}

// A double click takes the same path as typing the code of a listed service, so altering and
// deleting an item have one implementation.
void TFormPVServ::DBGrid2DblClick()
{
    if (!QServ.IsEditing() || QServI.IsEmpty())
        return;
    EditProServCod->setText(QServI[u"serviproservcod"].AsString());
    EditProServDes->setText(QServI[u"proservdes"].AsString());
    VerificarItemExistente();
}

// Shows the unit price that the total implies: 100.00 for a quantity of 4 gives 25.00. With a
// quantity of 0 the field is left as it is, which avoids the division.
void TFormPVServ::EditVlUnitEnter()
{
    const double quantidade = ConverterTextoNumero(EditQtde->text());
    if (!EditVlTotal->text().trimmed().isEmpty() && quantidade != 0)
        EditVlUnit->setText(FormatFloat(QStringLiteral("#0.00"), ConverterTextoNumero(EditVlTotal->text()) / quantidade));
}

void TFormPVServ::EditVlUnitExit()
{
    if (EditProServCod->text().trimmed().isEmpty())
        return;
    if (EditVlTotal->text().trimmed().isEmpty())
        EditVlTotal->setText(QStringLiteral("0"));
    EditVlTotal->setText(FormatFloat(QStringLiteral("#0.00"), ConverterTextoNumero(EditVlUnit->text())
                                                                  * ConverterTextoNumero(EditQtde->text())));
}

void TFormPVServ::EditDtPrestEnter()
{
    if (EditDtPrest->text().trimmed().isEmpty())
        EditDtPrest->setText(ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
}

// Puts the entry fields into the order, as a new item or in place of the one with the same
// service. A refused value moves the focus to its field and changes nothing. Each item adjusts the
// order's total, so the total and the rows have to change together.
void TFormPVServ::IncluirItem()
{
    const int servico = EditProServCod->text().trimmed().toInt();
    if (servico <= 0) {
        EditProServCod->setFocus();
        MostrarMensagem(QStringLiteral("Informe o Serviço."), tmAdvertencia);
        return;
    }
    if (EditVlTotal->text().trimmed().isEmpty() || ConverterTextoNumero(EditVlTotal->text()) <= 0) {
        EditVlTotal->setFocus();
        MostrarMensagem(QStringLiteral("Informe o valor Total do Serviço."), tmAdvertencia);
        return;
    }
    const double quantidade = ConverterTextoNumero(EditQtde->text());
    if (quantidade <= 0) {
        EditQtde->setFocus();
        MostrarMensagem(QStringLiteral("A quantidade deve ser maior que zero!"), tmAdvertencia);
        return;
    }
    if (!QServ.IsEditing())
        return;
    // A unit price still on the screen takes precedence over the total, because the quantity may
    // have changed since that total was worked out: 12.50 with a quantity of 4 gives 50.00.
    if (!EditVlUnit->text().trimmed().isEmpty())
        EditVlTotal->setText(FormatFloat(QStringLiteral("#0.00"), ConverterTextoNumero(EditVlUnit->text()) * quantidade));
    const double total = Centavos(ConverterTextoNumero(EditVlTotal->text()));
    double pedido = TotalPedido();
    if (QServI.Locate(QStringLiteral("serviproservcod"), servico)) {
        // The old value is taken off before the row is overwritten. In an order of 300.00, an item
        // of 80.00 replaced by one of 100.00 gives 300 - 80 + 100 = 320.00.
        pedido -= QServI[u"servivltotal"].AsFloat();
        QServI.Edit();
    } else {
        QServI.Append();
    }
    QServI[u"serviproservcod"].SetAsInteger(servico);
    QServI[u"proservdes"].SetAsString(EditProServDes->text());
    QServI[u"serviqtde"].SetAsFloat(quantidade);
    QServI[u"servivltotal"].SetAsFloat(total);
    QServI[u"serviobs"].SetAsString(EditObs->text());
    QServI[u"serviprestcod"].SetAsInteger(EditPrestCod->text().trimmed().toInt());
    QServI[u"servicnae"].SetAsString(EditCNAECod->text().trimmed());
    QServI[u"servicoditemlistaserv"].SetAsString(EditLCCod->text().trimmed());
    QServI[u"servicodtribmun"].SetAsString(EditTribMunCod->text().trimmed());
    // A blank or impossible date does not stop the item; the field simply is not written, so an
    // altered item keeps the date it had.
    const QDate prestacao = QDate::fromString(EditDtPrest->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (prestacao.isValid())
        QServI[u"servdtlanc"].SetAsDate(prestacao);
    QServI[u"serviarea"].SetAsFloat(ConverterTextoNumero(EditArea->text()));
    QServI.Post();
    // The total is written after the item's Post, so an item that fails to post leaves the order's
    // value as it was.
    QServ[u"servvltotal"].SetAsFloat(Centavos(pedido + total));
    if (auto* barra = findChild<QStatusBar*>(QStringLiteral("StatusBar1")); barra)
        barra->showMessage(QStringLiteral("Itens: %1").arg(QServI.RecordCount()));
    LimparItem();
    AtualizarBotoes();
    EditProServCod->setFocus();
}

// ---- installments --------------------------------------------------------------------------------------------

void TFormPVServ::AtualizarTotaisParcelas()
{
    // Adds up the installments and shows how far they are from the order's total. A positive
    // difference is still to be spread and a negative one exceeds the order: 1000.00 with 900.00
    // in installments shows 100.00.
    double lancado = 0;
    if (QServPlpg.Active()) {
        TControlesDesligados guarda(QServPlpg);
        QServPlpg.VisitarRegistros([&](bool) { lancado += QServPlpg[u"servplpgv"].AsFloat(); });
    }
    LabelTotalLancado->setText(Reais(lancado));
    LabelDiferenca->setText(Reais(TotalPedido() - Centavos(lancado)));
}

// Generates the installments from the entry fields. Any refusal shows its message and leaves the
// fields filled for correction; they are emptied only after success.
void TFormPVServ::EditDtVencEnter()
{
    if (TotalPedido() <= 0) {
        MostrarMensagem(QStringLiteral("O valor do pedido deve ser maior que zero, insira primeiramente os itens do "
                                       "pedido para poder lançar as parcelas."),
                        tmAdvertencia);
        return;
    }
    try {
        const int cobranca = LerInteiroObrigatorio(EditCobCod->text());
        bool ok = false;
        // An interval that is blank or not a number means 30 days, while a typed 0 stays 0; this
        // is why the success flag is tested and not the value. A blank quantity does become 0,
        // which makes GerarParcelas remove the installments.
        const int intervalo = EditIntervalo->text().trimmed().toInt(&ok);
        GerarParcelas(EditQtParc->text().trimmed().toInt(), cobranca, ok ? intervalo : 30, LerData(EditDtVenc->text()),
                      TotalPedido());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    for (QLineEdit* e : {EditCobCod, EditCobDes, EditDtVenc, EditQtParc, EditIntervalo})
        e->clear();
}

// Reuses the rows that exist instead of starting over. Going from five installments to three
// deletes the last two and rewrites the rest; going from two to three rewrites two and appends
// one. Values and dates come from GerarListaParcelas, and a quantity of 0 or less removes all
// rows.
void TFormPVServ::GerarParcelas(int Quantidade, int Cobranca, int Intervalo, const QDateTime& Primeiro, double Total)
{
    // Each Post in here runs QServPlpgAfterPost, which would spread the values again in the middle
    // of the list if this flag were not set.
    m_gerando = true;
    try {
        if (Quantidade <= 0) {
            while (!QServPlpg.IsEmpty()) {
                QServPlpg.First();
                QServPlpg.Delete();
            }
        } else {
            while (QServPlpg.RecordCount() > Quantidade) {
                QServPlpg.Last();
                QServPlpg.Delete();
            }
            const QString descricao = Lookups::TipoCobranca.Descricao(Cobranca);
            QServPlpg.First();
            for (const TParcelaInfo& p : GerarListaParcelas(Quantidade, false, Intervalo, Primeiro, Total)) {
                // The cursor walks the old rows in step with the new list. Past the last old row
                // Eof holds, and the remaining installments are appended.
                if (QServPlpg.Eof())
                    QServPlpg.Append();
                else
                    QServPlpg.Edit();
                QServPlpg[u"servplpgpvcod"].SetAsInteger(Codigo());
                QServPlpg[u"servplpgtccod"].SetAsInteger(Cobranca);
                QServPlpg[u"tcdes"].SetAsString(descricao);
                QServPlpg[u"servplpgparc"].SetAsInteger(p.Numero);
                QServPlpg[u"servplpgv"].SetAsFloat(p.Valor);
                QServPlpg[u"servplpgdtvenc"].SetAsDate(p.Vencimento.date());
                QServPlpg.Post();
                QServPlpg.Next();
            }
        }
    } catch (...) {
        // The flag must fall on failure too; left set, it would stop later edits by the clerk from
        // being spread over the other installments.
        m_gerando = false;
        throw;
    }
    m_gerando = false;
    // Rewriting existing rows makes BeforePost note a changed value. The mark is dropped here so
    // that the next unrelated Post does not start a redistribution.
    m_valorEditado = false;
    AtualizarTotaisParcelas();
}

// Keeps the value the row had before editing; BeforePost compares with it to tell a new value from
// a new date or charge type.
void TFormPVServ::QServPlpgAfterEdit(TDataSet& d)
{
    m_valorAntes = d[u"servplpgv"].AsFloat();
}

// Only a value typed by the clerk moves the other installments. While the rows are being generated
// or redistributed, a Post refreshes the totals and nothing more.
void TFormPVServ::QServPlpgAfterPost(TDataSet& d)
{
    AtualizarTotaisParcelas();
    if (m_valorEditado && !m_gerando && !m_redistribuindo)
        RedistribuirParcelas(d[u"servplpgparc"].AsInteger());
}

// Spreads what is left of the order over the installments after the edited one. With four of
// 250.00 in an order of 1000.00, changing the first to 400.00 leaves 600.00, so the other three
// become 200.00 each. Earlier installments keep their values.
void TFormPVServ::RedistribuirParcelas(int Numero)
{
    m_valorEditado = false;
    m_redistribuindo = true;
    double soma = 0;
    int depois = 0;
    {
        TControlesDesligados guarda(QServPlpg);
        // The sum includes the edited installment and those before it, and the later ones are
        // counted, all in a separate pass so that the share is known before any row is written.
        QServPlpg.VisitarRegistros([&](bool) {
            if (QServPlpg[u"servplpgparc"].AsInteger() <= Numero)
                soma += QServPlpg[u"servplpgv"].AsFloat();
            else
                ++depois;
        });
    }
    const double total = TotalPedido();
    // Nothing is spread when the last installment was edited or when the kept ones already reach
    // the total; the gap then shows in the difference label.
    if (depois > 0 && total > Centavos(soma)) {
        const QList<double> valores = RatearValor(depois, Centavos(total - soma));
        int i = 0;
        for (QServPlpg.First(); !QServPlpg.Eof(); QServPlpg.Next())
            if (QServPlpg[u"servplpgparc"].AsInteger() > Numero) {
                QServPlpg.Edit();
                QServPlpg[u"servplpgv"].SetAsFloat(valores.value(i++));
                QServPlpg.Post();
            }
        // Returns to the installment the clerk was editing, since the loop leaves the cursor at
        // the end.
        QServPlpg.Locate(QStringLiteral("servplpgparc"), Numero);
    }
    m_redistribuindo = false;
    AtualizarTotaisParcelas();
}

// After confirmation removes the current installment, renumbers the rest from 1 and divides the
// whole order equally among them, replacing values typed by hand. With 900.00 in four of 225.00,
// deleting the second leaves numbers 1 to 3 at 300.00 each.
void TFormPVServ::ExcluirParcela()
{
    if (!QServPlpg.Active() || QServPlpg.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa parcela?"), tmConfirmacao) != mrYes)
        return;
    QServPlpg.Delete();
    const int restantes = QServPlpg.RecordCount();
    if (restantes > 0) {
        // These Posts change values, so without the flag each of them would count as an edit by
        // the clerk and start RedistribuirParcelas inside this loop.
        m_redistribuindo = true;
        const QList<double> valores = RatearValor(restantes, TotalPedido());
        int i = 0;
        for (QServPlpg.First(); !QServPlpg.Eof(); QServPlpg.Next()) {
            QServPlpg.Edit();
            QServPlpg[u"servplpgparc"].SetAsInteger(i + 1);
            QServPlpg[u"servplpgv"].SetAsFloat(valores.value(i));
            QServPlpg.Post();
            ++i;
        }
        QServPlpg.First();
        m_redistribuindo = false;
    }
    AtualizarTotaisParcelas();
}

// ---- observation ---------------------------------------------------------------------------------------------

void TFormPVServ::CarregarObservacao()
{
    // The observation is read apart from the order's dataset, and the text as loaded is kept so
    // that GravarObservacao can tell whether the clerk changed it.
    m_observacao = Codigo() > 0
                       ? AbrirConsultaValor(QStringLiteral("select servobs from serv where servcod = :0 "), Codigo())
                             .toString()
                       : QString();
    MemoObs->setPlainText(m_observacao);
}

void TFormPVServ::GravarObservacao()
{
    // Unchanged text is not written. Otherwise a plain update runs, which needs the order's row to
    // exist: in Gravar this call comes after the caches are applied, or the text of a new order
    // would update no row.
    if (MemoObs->toPlainText() == m_observacao)
        return;
    ExecutarComando(QStringLiteral("update serv set servobs = :0 where servcod = :1"),
                    QVariantList{MemoObs->toPlainText(), Codigo()});
    m_observacao = MemoObs->toPlainText();
}

// ---- save ----------------------------------------------------------------------------------------------------

double TFormPVServ::ObterLimiteCliente()
{
    // Example: a client with 200.00 left, whose open order is stored at 500.00, may bring that
    // order up to 700.00. The query also asks for the same client, so an order moved to another
    // client gives nothing back to the new one.
    const int cliente = QServ[u"servcliparcod"].AsInteger();
    double disponivel = ObterLimiteCreditoDisponivel(cliente, 0);
    // An open order altered gives back what it already takes of the credit.
    if (Codigo() > 0)
        disponivel += AbrirConsultaValor(QStringLiteral("select coalesce(sum(servvltotal), 0) from serv where servcod "
                                                        "= :0 and servsta = 'AA' and servcliparcod = :1"),
                                         QVariantList{Codigo(), cliente})
                          .toDouble();
    return disponivel;
}

// Refuses an order above the client's available credit; an amount equal to it passes. It runs
// twice in a save: in QServBeforePost for an early answer, and in Gravar after the client is
// locked, when the figure can no longer move.
void TFormPVServ::ValidarCredito(TDataSet& d, double Disponivel)
{
    const QString documento = Texto(AbrirConsultaValor(QStringLiteral("select tctdoc from tc where tccod = :0"),
                                                       d[u"servtccod"].AsInteger()));
    // Credit is not checked when the operation and status reserve nothing, when the plan has no
    // average term, when the charge type's document is "DH", or for an entry operation.
    if (!PedidoReservaEstoque(m_statusOperacao, d[u"servsta"].AsString()) || ObterPrazoMedioPlpg(d[u"servplpgcod"].AsInteger()) <= 0
        || documento == u"DH" || EmissaoEntrada())
        return;
    const double total = Centavos(d[u"servvltotal"].AsFloat());
    if (total > Centavos(Disponivel))
        throw TExcecaoDataSet(QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente "
                                             "não possui nenhum limite disponível.\r\nValor:  ")
                                  + Reais(total) + QStringLiteral("\r\n") + QStringLiteral("Limite: ") + Reais(Disponivel),
                              &d[u"servvltotal"], false);
}

void TFormPVServ::ValidarDadosNFe(TDataSet& d)
{
    Validar::NaoNuloMaiorQueZero(d[u"servcliparcod"], QStringLiteral("Informe o Cliente."));
    Validar::NaoNuloMaiorQueZero(d[u"servopnfcod"], QStringLiteral("Informe a Operação da Nota Fiscal."));
    // Only an entry operation brings its own number and series, so only there are they demanded.
    if (EmissaoEntrada()) {
        Validar::NaoNuloMaiorQueZero(d[u"servnfnum"], QStringLiteral("Informe o número da Nota Fiscal."));
        if (d[u"servnfserie"].AsString().trimmed().isEmpty())
            throw TExcecaoDataSet(QStringLiteral("Informe a serie da Nota Fiscal."), &d[u"servnfserie"], true);
    }
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(d[u"servopnfcod"].AsInteger(), operacao);
    // From here on the checks concern the NF-e alone. An order whose operation issues none for
    // this company is accepted without a delivery address.
    if (!OperacaoEmiteNFe(operacao, Sessao().Empresa))
        return;
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select coalesce(trim(cliruaent), ''), "
                                                             "coalesce(trim(clibaient), ''), trim(parcnpjcpf) from cli "
                                                             "join par on parcod = cliparcod where cliparcod = :0"),
                                              d[u"servcliparcod"].AsInteger())
                               .toList();
    TField* cliente = &d[u"servcliparcod"];
    if (Texto(c.value(0)).isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Cliente não possui Endereço de Entrega."), cliente, true);
    if (Texto(c.value(1)).isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Cliente não possui Bairro de Entrega."), cliente, true);
    if (Texto(c.value(2)) == u"*")
        throw TExcecaoDataSet(QStringLiteral("Cliente não possui um CNPJ/CPF válido para NF-e."), cliente, true);
}

// Runs on the order's Post, before the transaction of Gravar begins. The checks come first, then
// the stamps and codes. An exception from any step cancels the Post and leaves the order being
// edited.
void TFormPVServ::QServBeforePost(TDataSet& d)
{
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    if (inserindo && d[u"servsta"].AsString().trimmed() == u"FT")
        throw TExcecaoDataSet(QStringLiteral("O pedido não pode ter seu Status inicial como \"Faturado\"."),
                              &d[u"servsta"], true);
    if (QServI.IsEmpty())
        Recusar(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    if (QServPlpg.IsEmpty())
        Recusar(QStringLiteral("Um Pedido deve ter ao menos um plano de pagamento lançado."));
    if (d[u"servvltotal"].IsNull() || Centavos(d[u"servvltotal"].AsFloat()) <= 0)
        throw TExcecaoDataSet(QStringLiteral("O valor do pedido deve ser maior que zero."), &d[u"servvltotal"], false);
    const double total = Centavos(d[u"servvltotal"].AsFloat());
    const int cliente = d[u"servcliparcod"].AsInteger();
    // The minimum boleto value is tested only when a payment plan is chosen.
    if (d[u"servplpgcod"].AsInteger() > 0)
        ValidarValorMinimoBoleto(m_operacaoCPR, d[u"servtccod"].AsInteger(), cliente, total, total,
                                 d[u"servplpgcod"].AsInteger());
    ValidarCredito(d, ObterLimiteCliente());
    // The client's minimum order applies to these three operation types and only when the
    // company's setting is "S". A client without a minimum reads as 0, which the check above
    // already guarantees the total exceeds.
    if ((m_tipoOperacao == u"VE" || m_tipoOperacao == u"VV" || m_tipoOperacao == u"VI")
        && Texto(AbrirConsultaValor(QStringLiteral("select conf_usavalminped_desk from conf where confempparcod = :0"),
                                    Sessao().Empresa))
               == u"S") {
        const double minimo =
            AbrirConsultaValor(QStringLiteral("select coalesce(cli_valorminped, 0) from cli where cliparcod = :0"), cliente)
                .toDouble();
        if (total < minimo)
            throw TExcecaoDataSet(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para "
                                                 "pedido, definido nos Dados Gerenciais desse cliente .\r\nValor Mínimo "
                                                 "para Pedido atual:")
                                      + Reais(minimo) + QStringLiteral("."),
                                  &d[u"servvltotal"], false);
    }
    ValidarDadosNFe(d);
    if (EmissaoEntrada())
        d[u"servsta"].SetAsString(QStringLiteral("SA"));
    const QDateTime agora = ObterDataHoraServidor();
    const int usuario = ObterCodigoUsuario().toInt();
    if (inserindo) {
        // The code is drawn now, before the row is stored, because the items, installments and
        // invoices need it. If the transaction fails, the record returns in edit and not in
        // insert, so the next attempt skips this branch and keeps the same code.
        d[u"servcod"].SetAsLargeInt(ObterProximoValorSequencia(QStringLiteral("serv_servcod_seq")));
        d[u"servcadusuparcod"].SetAsInteger(usuario);
        d[u"servcadhorario"].SetAsDateTime(agora);
    } else {
        d[u"servaltusuparcod"].SetAsInteger(usuario);
        d[u"servalthorario"].SetAsDateTime(agora);
    }
    {
        TControlesDesligados guarda(QServI);
        // Every item is stamped on each save, changed or not. On insertion the items also receive
        // the order's real code and company in place of the provisional ones set by OnNewRecord.
        for (QServI.First(); !QServI.Eof(); QServI.Next()) {
            QServI.Edit();
            if (inserindo) {
                QServI[u"serviservcod"].SetAsInteger(d[u"servcod"].AsInteger());
                QServI[u"serviservempparcod"].SetAsInteger(d[u"servempparcod"].AsInteger());
                QServI[u"servicadusuparcod"].SetAsInteger(usuario);
                QServI[u"servicadhorario"].SetAsDateTime(agora);
            } else {
                QServI[u"servialtusuparcod"].SetAsInteger(usuario);
                QServI[u"servialthorario"].SetAsDateTime(agora);
            }
            QServI.Post();
        }
    }
    // Comes last, so that required fields filled in by the steps above count as filled.
    ValidarCamposObrigatorios(d);
}

// Replaces the stored installments with those on the screen. The delete and the inserts rely on
// the transaction of Gravar: if one insert fails, the old installments come back.
void TFormPVServ::GravarParcelas(int Codigo)
{
    ExecutarComando(QStringLiteral("delete from servplpg where servplpgpvcod = :0"), Codigo);
    TControlesDesligados guarda(QServPlpg);
    QServPlpg.VisitarRegistros([&](bool) {
        ExecutarComando(QStringLiteral("insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, "
                                       "servplpgdtvenc) values (:0, :1, :2, :3, :4)"),
                        QVariantList{Codigo, QServPlpg[u"servplpgparc"].Value(), QServPlpg[u"servplpgtccod"].Value(),
                                     Centavos(QServPlpg[u"servplpgv"].AsFloat()), QServPlpg[u"servplpgdtvenc"].Value()});
    });
}

void TFormPVServ::tbGravarClick()
{
    Gravar();
}

// Returns true only once the order is stored. The order of the work is: finish pending edits, post
// and validate, then lock, check again and write in one transaction, and last read the order back.
// A refused save keeps the order open for correction.
bool TFormPVServ::Gravar()
{
    TQuery& s = QServ;
    if (!s.IsEditing())
        return false;
    // An order never stored (a first save that failed is in edit by now) has no row to hold.
    const int existente = m_codigoLido;
    const bool inserindo = existente <= 0;
    const QString versao = m_versao;
    // A refused save stays in edit, also when only the attached invoices changed (no pending row of the order).
    const auto voltarEdicao = [&s] {
        if (!s.IsEditing() && !s.IsEmpty())
            s.Edit();
    };
    try {
        // Clicking a tool button does not take the focus from the field being typed in, so that
        // field's check on leaving has not run yet and is done here.
        if (QWidget* foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
            Componentes.ValidarCodigoExistente(foco);
        // An installment still being typed is posted first, so that its value counts and is spread
        // over the following ones before anything is written.
        if (QServPlpg.IsEditing())
            QServPlpg.Post();
        // Triggers QServBeforePost with all its checks; the result is still only in the cache.
        s.Post();
        const int codigo = Codigo();
        const int cliente = s[u"servcliparcod"].AsInteger();
        TControleTransacao::Executar(this, [&] {
            // The order first, then its client: another workstation's save or invoicing of it since it was read here
            // wins, and the credit is read once the client is held.
            if (!inserindo) {
                const QVariantList atual =
                    AbrirConsultaValor(QStringLiteral("select servsta, coalesce(to_char(servalthorario, "
                                                      "'YYYY-MM-DD HH24:MI:SS.US'), '') from serv where servcod = :0 "
                                                      "for update"),
                                       existente)
                        .toList();
                // An order whose row is gone returns an empty list, reads as an empty status and
                // is refused like one changed elsewhere.
                if (Texto(atual.value(0)) != u"AA" || Texto(atual.value(1)) != versao)
                    Recusar(QStringLiteral("A nota de serviço %1 foi alterada, faturada ou cancelada em outra estação "
                                           "e não pode mais ser gravada.")
                                .arg(existente));
            }
            // The first credit check ran without a lock. With 1000.00 available, two workstations
            // could each pass it with an order of 600.00; here the second waits for the first and
            // then finds only 400.00.
            BloquearCreditoCliente(cliente);
            ValidarCredito(s, ObterLimiteCliente());
            // The order is applied before its items, which refer to it.
            TControleTransacao::AplicarAtualizacoes(this, {&QServ, &QServI});
            GravarObservacao();
            ExecutarComando(QStringLiteral("update cli set clibloqauto='S' where cliparcod=:0"), cliente);
            // Has to follow the writing of the order and its items, so that the recalculation
            // reads them as they are now.
            RecalcularReservas(dbkuo(), Sessao().Empresa);
            GravarNotasVinculadas(codigo);
            GravarParcelas(codigo);
        });
        // The caches are marked as written only after the transaction has succeeded. Done earlier,
        // a failure would lose the pending changes and a second attempt would store nothing. The
        // installments were already inserted by hand, so their cache is dropped.
        QServ.CommitUpdates();
        QServI.CommitUpdates();
        QServPlpg.CancelUpdates();
    } catch (const TExcecaoDataSet& e) {
        voltarEdicao();
        // This exception names the field at fault, which lets the screen point to it. EAbort ends
        // the save without a message, and any other exception shows its text.
        MostrarExcecaoDataSet(e, PageControl1);
        return false;
    } catch (const EAbort&) {
        voltarEdicao();
        return false;
    } catch (const std::exception& e) {
        voltarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    const int codigo = Codigo();
    // Reading the order back also renews m_versao; without it the next save from this screen would
    // take its own change for someone else's.
    Abrir(codigo);
    PageControl1->setCurrentIndex(0);
    // Must follow Abrir, because Faturar refuses while the order is being edited. Its result does
    // not alter the return value: the order is stored even if the invoicing fails.
    if (EmissaoEntrada())
        Faturar(false);
    return true;
}

// ---- invoicing -----------------------------------------------------------------------------------------------

void TFormPVServ::tbFaturarClick()
{
    if (tbFaturar->isEnabled())
        Faturar(true);
}

// The draft is produced from the order's code alone, so changes not yet saved would be missing
// from the paper; hence the refusal while editing.
void TFormPVServ::ToolButton5Click()
{
    if (QServ.IsEditing()) {
        MostrarMensagem(QStringLiteral("É necessário gravar os dados antes de imprimir."), tmInformacao);
        return;
    }
    const int codigo = Codigo();
    if (codigo <= 0) {
        MostrarMensagem(QStringLiteral("Busque uma Nota de Serviço!"), tmInformacao);
        return;
    }
    TRelatorioVisualizador r(QStringLiteral("tv_rascunho_nfserv_2vias"));
    r.AdicionarParametroInteiro(QStringLiteral("P_SERVCOD"), codigo);
    r.Executar(0);
}

QString AvisoNFeServico(bool EmpresaEmiteNFe)
{
    if (!EmpresaEmiteNFe)
        return QStringLiteral("A NF-e desta nota de serviço não foi gerada, assinada nem enviada: a empresa não emite "
                              "NF-e (Configurações do Sistema, aba \"Notas Fiscais - Saída\", \"Usa Nota Fiscal "
                              "Eletrônica\").");
    return QStringLiteral("A NF-e desta nota de serviço ainda não foi gerada, assinada nem enviada: gere-a e envie-a "
                          "pelo botão \"NFe\" desta tela.");
}

// With Perguntar false, as called after saving an entry order, neither the question nor the
// success messages appear, but a failure is still shown. The screen is left as it was when
// invoicing fails.
bool TFormPVServ::Faturar(bool Perguntar)
{
    const int codigo = Codigo();
    if (codigo <= 0 || Editando())
        return false;
    if (Perguntar
        && MostrarMensagem(QStringLiteral("Tem certeza que deseja faturar essa nota de serviço ?"), tmConfirmacao) != mrYes)
        return false;
    try {
        TControleTransacao::Executar(this, [&] {
            TServicoPVServFaturar faturar(codigo);
            faturar.Faturar();
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    if (Perguntar) {
        MostrarMensagem(QStringLiteral("Serviço Faturado com Sucesso."), tmInformacao);
        // Invoicing writes no NF-e: the clerk is told where it stands, as the order invoice tells it.
        MostrarMensagem(AvisoNFeServico(m_empresaEmiteNFe), tmAdvertencia);
    }
    // Read again (the status shown would stay "ABERTO" and offer to alter an invoiced order).
    Abrir(codigo);
    return true;
}

// These two fields give Enter a meaning of their own, adding the item or generating the
// installments, so the form's general key handling must not see their keys.
void TFormPVServ::FormKeyPress(QChar& Key)
{
    if (QWidget* f = QApplication::focusWidget(); f == EditQtde || f == EditDtVenc)
        return;
    TFormCRUD::FormKeyPress(Key);
}

// ---- NF-e, NFS-e and cancellation -------------------------------------------------------------------------------

void TFormPVServ::tbEnviarClick()
{
    const int codigo = Codigo();
    // The action is an empty std::function until the invoicing library installs it, and calling an
    // empty one throws std::bad_function_call.
    if (!tbEnviar->isEnabled() || codigo <= 0 || !AcoesNFeServico().Enviar)
        return;
    AcoesNFeServico().Enviar(codigo, this);
    // Read again because sending may have changed the order's NF-e record, which the screen shows.
    Abrir(codigo);
}

void TFormPVServ::tbNFseXClick()
{
    if (Editando())
        return;
    // The main window's launcher: started only when not running already.
    AbrirMenuForm(m_df ? QStringLiteral("nfsex") : QStringLiteral("nfse40"));
}

// Chooses among three ways: an operation "G" is cancelled directly without asking for a
// justification, an order not invoiced is cancelled directly after the question, and an invoiced
// one goes through the NF-e cancellation. Giving up at the question changes nothing.
void TFormPVServ::tbExcluirClick()
{
    const int codigo = Codigo();
    if (Editando() || codigo <= 0)
        return;
    try {
        if (m_statusOperacao == u"G") {
            CancelarServico(codigo);
        } else {
            QString justificativa;
            if (!PerguntarTexto(QStringLiteral("Justificativa"), QStringLiteral("Informe a Justificativa para cancelamento"),
                                justificativa))
                return;
            // Only an invoiced order has a note at the tax authority; any other is cancelled here as the NF-e
            // service would, without needing its configuration (a company not issuing NF-e has none).
            if (QServ[u"servsta"].AsString().trimmed() != u"FT")
                CancelarServico(codigo);
            else if (!AcoesNFeServico().Cancelar)
                Recusar(QStringLiteral("O cancelamento pela NF-e não está disponível."));
            else
                AcoesNFeServico().Cancelar(codigo, justificativa);
        }
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // A cancelled order no longer loads: the screen is left empty.
    Abrir(codigo);
}

// ---- attached invoices ---------------------------------------------------------------------------------------

QStringList TFormPVServ::NotasListadas() const
{
    // Lists the codes of the invoices on the screen, pending additions included and removed ones
    // left out. The picker receives it to know what is already listed, and GravarNotasVinculadas
    // uses it as the set to store.
    QStringList notas;
    auto& q = const_cast<TQuery&>(QNotas);
    if (!q.Active())
        return notas;
    TControlesDesligados guarda(q);
    q.VisitarRegistros([&](bool) { notas << q[u"nfcod"].AsString(); });
    return notas;
}

// The client is needed first because the picker searches that client's invoices. The marked ones
// are copied into the cached list and are attached in the database only when the order is saved.
void TFormPVServ::bbIncluirNotasClick()
{
    if (!QServ.IsEditing())
        return;
    try {
        Validar::NaoNuloMaiorQueZero(QServ[u"servcliparcod"], QStringLiteral("Selecione o Cliente"));
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    }
    const QStringList ja = NotasListadas();
    TFormPVServIncluirNF dialogo(QServ[u"servcliparcod"].AsInteger(), Codigo(), ja, this);
    dialogo.ShowModal();
    if (!dialogo.Incluir())
        return;
    dialogo.CopiarMarcadas(QNotas);
}

void TFormPVServ::DBGridNotasDblClick()
{
    if (!QServ.IsEditing() || !QNotas.Active() || QNotas.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover a nota: ") + QNotas[u"nfnum"].AsString()
                            + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // Only the screen's list changes here; the invoice is released in the database by the next
    // save, and leaving the edit without saving keeps it attached.
    QNotas.Delete();
}

// Releases every invoice of the order and then takes the listed ones. If A and B were attached and
// the list is now B and C, A ends free while B and C are held. The release has to come first,
// since an invoice still held, even by this order, fails the test for null below.
void TFormPVServ::GravarNotasVinculadas(int Codigo)
{
    ExecutarComando(QStringLiteral("update nf set nfservcod = null where nfservcod =:0"), Codigo);
    TQuery vincular(QStringLiteral("update nf set nfservcod = :0 where nfcod = :1 and nfservcod is null"));
    for (const QString& nota : NotasListadas()) {
        // Taken only while free: another order's save of the same invoice waits for this row and then finds it held.
        vincular.SetParams(QVariantList{Codigo, nota.toInt()});
        vincular.ExecSQL();
        // No row updated means that the invoice is not free. Raising here undoes the whole save,
        // including the release above, so the order keeps the invoices it had.
        if (vincular.RowsAffected() == 0)
            Recusar(QStringLiteral("A nota fiscal %1 já está vinculada a outra nota de serviço.")
                        .arg(AbrirConsultaValor(QStringLiteral("select nfnum from nf where nfcod = :0"), nota.toInt())
                                 .toString()));
    }
}

} // namespace tavoren
