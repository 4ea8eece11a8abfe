/*
 * Runs the wholesale product screen, of which one instance is kept open at a time. The constructor
 * builds the controls from a declaration and wires their events; the queries of the shared data
 * module DM hold the product and its packagings, suppliers, cuts and conversions. Packagings and
 * suppliers are typed into entry panels, checked, and written to their query by Enter in the
 * panel's last edit. Typing an existing key asks whether to alter or delete that row, and a hidden
 * "Anterior" edit remembers the key loaded. A change of record refreshes the picture and user
 * names and empties both panels.
 */
#include "UnFormPro.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "products/record/UnCodigoBuscaProduto.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "products/record/UnFrameConsultaProduto.h"
#include "products/record/UnImagemProduto.h"
#include "products/registers/UnFormLote.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// The constructor sets it, and QPointer turns null by itself when the form is destroyed, so Abrir
// can then build a new one.
QPointer<TFormPro> g_formPro; // the one open screen

// Both parameters are the product code. The product's own rows in tribpro win: the rows found
// through its NCM are read only when tribpro has none for it, so the two halves of the union never
// mix.
const char* const kTributacao =
    "select regtribcod, regtribdes, r.uforig as tribuforig, r.ufdest as tribufdest, gtcfopcod, gtcod as tribgtcod, "
    "       gtdes, gtaliqicms "
    "from (select tribproregtribcod as regime, tribprouforig as uforig, tribproufdest as ufdest, tribprogtcod as grupo "
    "      from tribpro where tribproprocod = :0 "
    "      union all "
    "      select tribregtribcod, tribuforig, tribufdest, tribgtcod from trib join pro on tribncm = proncm "
    "      where procod = :1 and not exists (select 1 from tribpro where tribproprocod = procod)) as r "
    "     join regtrib on regtribcod = r.regime join gt on gtcod = r.grupo "
    "order by regtribcod, tribuforig, tribufdest";

// Parameter 0 is the company and 1 the product. The company is tested in the join and not in the
// where, so a lot with no stock row in this company is still listed, with a null quantity.
const char* const kLotes =
    "select lotecod,lotedes,lotepartida,lotedtfab,lotedtvenc,estloteqtde from lote left join estlote on "
    "estlotelotecod = lotecod and estloteprocod = loteprocod and estloteempparcod = :0 where loteprocod = :1 "
    "order by lotecod";

// Parameters are company, product and lot, in the order QLote.AfterScroll passes them. Newest
// movements come first, and the left join keeps a movement whose user is not found in par.
const char* const kLoteMv =
    "select estlotemvcod, estlotemvcadhorario, estlotemvnatcod, estlotemvesp, estlotemvuvemult, estlotemvqtde, "
    "estlotemvqtdelote, cast(estlotemvrotina as varchar(254)) as estlotemvrotina, "
    "cast(estlotemvhistorico as varchar(254)) as estlotemvhistorico, estlotemvdoccod, estlotemvcadusuparcod, pardes "
    "from estlotemv left join par on parcod = estlotemvcadusuparcod "
    "where estlotemvempparcod = :0 and estlotemvprocod = :1 and estlotemvlotecod = :2 "
    "order by estlotemvcadhorario desc";

// One row per level, from department down to sub-category: code edit, description edit and button.
// The names must match controls of the screen's declaration.
const char* const kNiveis[4][3] = {{"DBEditDeppCod", "EditDepPDes", "bbDepp"},
                                   {"DBEditSecpCod", "EditSecPDes", "bbSecp"},
                                   {"DBEditCatCod", "EditCatDes", "bbCat"},
                                   {"DBEditScatCod", "EditSCatDes", "bbSCat"}};

// The packaging panel: edit, field, default written into an empty edit (when entered, and when the row is added).
struct TCampoUVE {
    // Name of a QLineEdit in the screen's declaration.
    const char* Edit;
    // Field of DM->QUVE the edit is loaded from and saved to.
    const char* Campo;
    // Null when the edit has no default and may stay empty, as the bar code does.
    const char* Padrao;
};
// Drives the defaults, the load, the clearing and the save of the panel, so a new edit added here
// takes part in them. The description and the type are not in the table, because they are the
// row's key and a combo; the methods handle them apart.
const TCampoUVE kUVE[] = {
    {"EditUVEVUn", "uveun", "UN"},           {"EditUVEVMult", "uvemult", "1"},
    {"EditUVEVDiv", "uvedivunit", "1"},      {"EditUVEVCodBar", "uvecodbar", nullptr},
    {"EditUVEVPesoLiq", "uvepesoliq", "0"},  {"EditUVEVPesoBruto", "uvepesobruto", "0"},
    {"EditUVEVAltura", "uvealtura", "0"},    {"EditUVEVLargura", "uvelargura", "0"},
    {"EditUVEVProfundidade", "uveprofundidade", "0"}, {"EditUVEVVolume", "uvevolume", "0"},
    {"EditUVEVLitros", "uvelitro", "0"},     {"EditUVEVPercDifPreco", "uvepercdifpreco", "0"},
    {"EditUVEUsaQtdeFrac", "uvepermitirvendafracionada", "N"}, {"EditUVEDispEtiq", "uvedispetiq", "N"},
    {"EditUVEEntr", "uvedispentr", "S"},     {"EditUVEVDispVen", "uvedispven", "S"},
    {"EditUVEVDispFV", "uvedispfv", "S"},
};
// The S/N edits and the label their check names.
const char* const kSimNao[5][2] = {{"EditUVEUsaQtdeFrac", "Vende Quantidade Fracionada"},
                                   {"EditUVEDispEtiq", "Etiqueta Disponível"},
                                   {"EditUVEEntr", "Disponível para Entrada"},
                                   {"EditUVEVDispVen", "Disponível para Venda"},
                                   {"EditUVEVDispFV", "Disponível para Força de Vendas"}};

// The supplier's five cost items: type combo, value edit, type field, value field.
const char* const kCustos[5][4] = {
    {"cbFPEFreteTipo", "EditFPEPercValorFrete", "fpefretetipovalor", "fpefrete"},
    {"cbFPEIPITipo", "EditFPEPercValorIPI", "fpeipitipovalor", "fpeipi"},
    {"cbFPESTTipo", "EditFPEPercValorST", "fpesttipovalor", "fpest"},
    {"cbFPEOutrasDespTipo", "EditFPEPercValorOutrasDesp", "fpeoutrasdesptipovalor", "fpeoutrasdesp"},
    {"cbFPEOutrasDespFornTipo", "EditFPEPercValorOutrasDespForn", "fpeoutrasdespforntipovalor", "fpeoutrasdespforn"}};

// A null value becomes empty text and so counts as no; a lower case "s" does too.
bool Sim(const QVariant& v) { return v.toString() == QLatin1String("S"); }

} // namespace

// Brings the screen already open to the front, restoring it if minimized, or else creates it.
// Callers get the same form either way, with whatever it was showing.
TFormPro* TFormPro::Abrir()
{
    if (g_formPro) {
        if (g_formPro->isMinimized())
            g_formPro->showNormal();
        g_formPro->raise();
        g_formPro->activateWindow();
        return g_formPro;
    }
    auto* f = new TFormPro;
    f->show();
    return f;
}

// The order matters: controls are built first because the rest finds them by name, and the entry
// panels must exist before a record change can reach AoMudarDeRegistro with their queries open.
TFormPro::TFormPro(QWidget* parent)
    : TFormProdutoBase(parent, kTributacao, kLotes), DsItens(&QueryItens, false), DsLote(&QLote, false),
      QueryEstLoteMv(kLoteMv), DsEstLoteMv(&QueryEstLoteMv, false)
{
    // Set here and not in Abrir, so a form constructed directly is also the one Abrir finds.
    g_formPro = this;
    QueryEstLoteMv.Name = QStringLiteral("QueryEstLoteMv");
    // The wholesale save copies the stock row to the other companies but no supplier row, and stores the picture.
    Servico->ReplicarFornecedores = false;
    DM->CorteSemPercentual = true;
    Servico->AntesDaTransacao = [this] { ArmazenarImagem(); };
    // Nothing before this line may ask for a control. The short names pair each data source with
    // the key under which the declaration can refer to it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormPro(),
                          {{"pro", &DM->DsPro}, {"est", &DM->DsEst}, {"uve", &DM->DsUVE}, {"fpe", &DM->DsFPE},
                           {"tribe", &DsTribE}, {"itens", &DsItens}, {"corte", &DM->DsProCorte},
                           {"conv", &DM->DsProConversao}, {"lote", &DsLote}, {"lotemv", &DsEstLoteMv}});
    LigarBarraCadastro(this);
    MontarProduto(kNiveis);
    m_hierarquia->CascatearAoDigitar = true;

    // Costs only for whoever may see them.
    m_verCusto = ModeloPrivAcaoUsuario::PermitirVerCustoProduto();
    // The permission is read once, when the screen is built, so a change to it shows only in a
    // screen opened later.
    for (const char* grupo : {"GroupBoxCustos", "GroupBoxUltEntrada"})
        Componentes.Controle<QWidget>(QString::fromLatin1(grupo))->setVisible(m_verCusto);

    // Packagings.
    for (const TCampoUVE& c : kUVE)
        if (c.Padrao)
            TEventosControle::De(E(c.Edit))->OnEnter = [this, c](QWidget* w) {
                auto* e = static_cast<QLineEdit*>(w);
                // Only an empty edit takes the default, so passing through a loaded packaging does
                // not overwrite its values.
                if (e->text().isEmpty())
                    e->setText(QString::fromLatin1(c.Padrao));
                // With the text selected, typing replaces the default instead of adding to it: "1"
                // followed by 12 gives 12, not 112.
                e->selectAll();
            };
    // Leaving the description is the single trigger for loading an existing packaging; the double
    // click on the grid goes through it as well.
    TEventosControle::De(E("EditUVEVDes"))->OnExit = [this](QWidget*) { CarregarEmbalagem(); };
    TEventosControle::De(cbTipoUVE)->OnEnter = [this](QWidget*) { cbTipoUVEEnter(); };
    DBGridUVES->OnDblClick = [this](TDBGrid&) {
        if (!Editando() || DM->QUVE.IsEmpty())
            return;
        // The description must have the focus before it can lose it: setting its text alone would
        // not raise the exit that calls CarregarEmbalagem.
        E("EditUVEVDes")->setFocus();
        E("EditUVEVDes")->setText(DM->QUVE["uvedes"].AsString());
        cbTipoUVE->setFocus(); // leaving the description asks what to do
    };

    // Suppliers: once the code's lookup has run, an existing row may be taken.
    QLineEdit* fornecedor = E("EditFpeCod");
    // The handler already installed is kept and called first. Assigning a new one without it would
    // drop what it does, including filling in the supplier's name.
    TNotifyEvent anterior = TEventosControle::De(fornecedor)->OnExit;
    TEventosControle::De(fornecedor)->OnExit = [this, anterior](QWidget* w) {
        if (anterior)
            anterior(w);
        CarregarFornecedor();
    };
    TEventosControle::De(cbFPETipo)->OnEnter = [this](QWidget*) { cbFPETipoEnter(); };
    // AdicionarFornecedor does not fill in a missing multiplier as the packaging panel does with
    // its defaults, so this is the only place the 1 comes from.
    TEventosControle::De(E("EditFPEMult"))->OnEnter = [this](QWidget* w) {
        auto* e = static_cast<QLineEdit*>(w);
        if (e->text().isEmpty())
            e->setText(QStringLiteral("1"));
    };
    DBGridFPE->OnDblClick = [this](TDBGrid&) {
        if (!Editando() || DM->QFPE.IsEmpty())
            return;
        // Same path as the packagings: the code takes the focus, receives the supplier and loses
        // the focus, which runs the lookup and then CarregarFornecedor.
        E("EditFpeCod")->setFocus();
        E("EditFpeCod")->setText(DM->QFPE["fpeforparcod"].AsString());
        E("EditFPEcodproforn")->setFocus();
    };

    // A half typed row is dropped when the focus leaves its panel.
    auto* painelUVE = Componentes.Controle<QWidget>(QStringLiteral("PanelSai"));
    auto* painelFPE = Componentes.Controle<QWidget>(QStringLiteral("GBFPE"));
    // Clearing also forgets the remembered key, so coming back to the panel starts a new row and
    // not the rest of an abandoned change.
    AoSairDoGrupo(painelUVE, [this] { LimparEmbalagem(); });
    AoSairDoGrupo(painelFPE, [this] { LimparFornecedor(); });

    // Disaggregation and conversion: entry panels over their lists; the conversion never offers the product itself.
    PainelCorte = new TPainelGRID(DBGridDesagregacao);
    PainelCorte->DefinirLookup(E("EditProCorteItemCod")->findChild<TCriadorLookup*>());
    PainelConversao = new TPainelGRID(DBGridProConversao);
    auto* conversao = E("EditProConvertCod")->findChild<TCriadorLookup*>();
    // Given as a function because the product changes while the panel lives on; a value taken here
    // would keep excluding the first one.
    conversao->ValoresTela = [this] { return QVariantList{DM->CodigoProduto()}; };
    PainelConversao->DefinirLookup(conversao);

    // Lots.
    QLote.AfterScroll = [this](TDataSet&) {
        // Closed before the test, so that a product without lots does not go on showing the
        // movements of the lot seen before.
        QueryEstLoteMv.Close();
        if (!QLote.IsEmpty())
            QueryEstLoteMv.Open(QVariantList{Sessao().Empresa, DM->CodigoProduto(), QLote["lotecod"].AsInteger()});
    };
    DBGridLote->OnDblClick = [this](TDBGrid&) { DBGridLoteDblClick(); };
    // Opens the lot selected in QLote, the one these movements belong to; the movement clicked
    // makes no difference.
    DBGridLoteMv->OnDblClick = [this](TDBGrid&) { DBGridLoteDblClick(); };
    DBGridLoteMv->OnDrawColumnCell = [this](TDBGrid& g, QPainter& canvas, const QRect& rect, int linha, int,
                                            TColumn& coluna, bool selecionada) {
        // The nature is read from the row being painted. Reading the current record instead would
        // give all the rows one colour. "E" is drawn in green and any other value in red.
        const bool entrada = QueryEstLoteMv.RecordValue(linha, QueryEstLoteMv[u"estlotemvnatcod"].Index()).toString()
                             == QLatin1String("E");
        g.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada,
                                entrada ? QColor(0, 0x80, 0) : QColor(Qt::red));
    };

    IniciarProduto();
}

TFormPro::~TFormPro() = default;

// Callers use the result without testing it, so the name must be one the declaration built as a
// QLineEdit.
QLineEdit* TFormPro::E(const char* nome) const
{
    return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome));
}

// ---- record and state ---------------------------------------------------------------------------------------------

void TFormPro::AoMudarDeRegistro(TDataSet& DataSet)
{
    TFormProdutoBase::AoMudarDeRegistro(DataSet);
    const std::pair<const char*, const char*> usuarios[] = {{"EditCadUsuDes", "procadusuparcod"},
                                                            {"EditAltUsuDes", "proaltusuparcod"}};
    for (const auto& [edit, campo] : usuarios) {
        // An empty data set has no user to read, and a null one is not looked up; in both cases
        // the edit is blanked so the previous product's user does not remain.
        const QVariant usuario = DataSet.IsEmpty() ? QVariant() : DataSet[QString::fromLatin1(campo)].Value();
        E(edit)->setText(usuario.isNull() ? QString() : Lookups::Parceiro.Descricao(usuario));
    }
    MostrarImagem();
    // The panels take pointers to fields, which can be had once both queries are open, so they are
    // assembled on the first record change that finds them so. The flag keeps later changes from
    // adding the same fields again.
    if (!m_paineisMontados && DM->QProCorte.Active() && DM->QProConversao.Active()) {
        PainelCorte->AdicionarCampo(&DM->QProCorte[u"procorteitemprocod"], E("EditProCorteItemCod"), 0);
        PainelCorte->AdicionarCampo(&DM->QProCorte[u"prodes"], E("EditProCorteItemDes"), 1);
        PainelCorte->AdicionarCampo(&DM->QProCorte[u"procortepercdesag"], E("EditProCortePerc"), 2);
        PainelConversao->AdicionarCampo(&DM->QProConversao[u"proconvertmpprocod"], E("EditProConvertCod"), 0);
        PainelConversao->AdicionarCampo(&DM->QProConversao[u"prodes"], E("EditProConvertDes"), 1);
        PainelConversao->AdicionarCampo(&DM->QProConversao[u"proconvertmult"], E("EditProConvertMult"), 2);
        m_paineisMontados = true;
    }
    // Values typed for the previous product must not be added to this one.
    LimparEmbalagem();
    LimparFornecedor();
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormPro::tbNovoClick()
{
    // Insert needs an open data set, and none is open until a product has been loaded; code 0
    // opens it without choosing one.
    if (!DM->QPro.Active())
        DM->QPro.Open(0);
    DM->QPro.Insert();
    DM->QEst.Insert(); // a fresh stock row (inserting re-opened the details)
    DM->QPro[u"prouvenf"].SetAsString(QStringLiteral("V"));
    // The search of this screen lists only products of type "PR", so a product created here can be
    // found by it.
    DM->QPro[u"protipo"].SetAsString(QStringLiteral("PR"));
    // Code 0 stands for a product not yet saved; tbAlterarClick and tbCopiarClick refuse it.
    DM->QPro[u"procod"].SetAsInteger(0);
    PageControl1->setCurrentIndex(0);
    DBEdit7->setFocus();
}

void TFormPro::tbAlterarClick()
{
    if (DM->CodigoProduto() <= 0)
        return;
    DM->QPro.Edit(); // its stock row with it
    DBEdit7->setFocus();
}

void TFormPro::tbGravarClick()
{
    GravarProduto();
}

// The search text is the statement's only parameter, so the company's number is written into the
// SQL. The inner joins leave out products without a stock row in this company or without a brand,
// while a missing main packaging or main supplier only leaves its columns empty. Rows whose
// Disponivel is "N" are marked in red.
void TFormPro::tbBuscarClick()
{
    // Baskets and kits are not found here.
    const QString sql =
        QStringLiteral("select procod, uvedispven as Disponivel, prodes as descricao, uvedes as Embalagem, "
                       "marcasdes as Marca, proref as Ref, proncm as NCM, fpecodproforn as Cod_Fornecedor, "
                       "uvecodbar as Cod_Barras from pro join est on estprocod = procod and estempparcod = ")
        + QString::number(Sessao().Empresa)
        + QStringLiteral(" join marcas on promarcascod = marcascod "
                         "left join uve on uveprocod = procod and uvetipo = 'P' "
                         "left join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpetipo = 'P' "
                         "where prodes like :0 and protipo = 'PR' order by prodes");
    MostrarPesquisaCampos(sql, &DM->DsPro, QStringLiteral("Disponivel"), {QStringLiteral("N")}, {QColor(Qt::red)},
                          &DM->QPro[u"prodes"], true, false);
}

void TFormPro::tbCopiarClick()
{
    // A copy starts from a saved product: an open edit or code 0 stops it here.
    if (Editando() || DM->CodigoProduto() <= 0)
        return;
    ExecutarMostrandoFalha([this] {
        DuplicarProduto({QStringLiteral("EditDepPDes"), QStringLiteral("EditSecPDes"), QStringLiteral("EditCatDes"),
                         QStringLiteral("EditSCatDes"), QStringLiteral("EditMarcaDes"), QStringLiteral("EditAppDes"),
                         QStringLiteral("EditCEDes")},
                        [this] { DM->QPro[u"procod"].SetAsInteger(0); }); // the save gives the copy its code
        DBEdit7->setFocus();
    });
}

// ---- picture ------------------------------------------------------------------------------------------------------

void TFormPro::MostrarImagem()
{
    // Cleared before anything is tested, so each early return leaves no trace of the previous
    // product's picture.
    ImgFotoProduto->clear();
    EditImagem->clear();
    const QString caminho = DM->QPro.Active() && !DM->QPro.IsEmpty() ? DM->QPro[u"proarqfoto"].AsString() : QString();
    if (caminho.isEmpty() || !QFileInfo::exists(caminho))
        return; // a picture that is gone shows nothing
    QImageReader leitor(caminho);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return;
    // Fits the picture inside 160 by 120 without distorting it: one of 1600 by 900 is shown as 160
    // by 90.
    ImgFotoProduto->setPixmap(QPixmap::fromImage(imagem).scaled(160, 120, Qt::KeepAspectRatio));
    EditImagem->setText(caminho);
}

void TFormPro::sbSelecionarImagemClick()
{
    if (!Editando())
        return;
    QFileDialog dialogo(this, QString(), QString(),
                        QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (ProvedorRespostas().ExecutarModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    // For now the field holds the path as chosen. ArmazenarImagem, which the save calls, passes it
    // on to the image service.
    DM->QPro[u"proarqfoto"].SetAsString(dialogo.selectedFiles().first());
    MostrarImagem();
    // Set again because MostrarImagem leaves the edit empty when the file cannot be read as an
    // image.
    EditImagem->setText(dialogo.selectedFiles().first());
}

void TFormPro::sbLimparImagemClick()
{
    if (!Editando())
        return;
    // Only the field is emptied; no file is deleted here.
    DM->QPro[u"proarqfoto"].Clear();
    MostrarImagem();
}

// Hook of the save, installed in the constructor. It has nothing to do for a product without a
// picture, and otherwise gives the image its name and hands the field to the image service to be
// written.
void TFormPro::ArmazenarImagem()
{
    TField& foto = DM->QPro[u"proarqfoto"];
    if (foto.AsString().isEmpty())
        return;
    // The image is named after the product and its first packaging for the sales force (0 when none). A new
    // packaging takes its code here, ahead of the save's numbering of the others, so the name carries its real code.
    int embalagem = 0;
    TQuery& uve = DM->QUVE;
    // The walk moves the query's own cursor and leaves it on the packaging found, or at the end
    // when none is for the sales force.
    for (uve.First(); !uve.Eof(); uve.Next()) {
        if (uve[u"uvedispfv"].AsString() != QLatin1String("S"))
            continue;
        // A code below 1 marks a packaging not saved yet. It is posted with its new code at once,
        // so that the row and the image name agree.
        if (uve[u"uvecod"].AsInteger() < 1) {
            uve.Edit();
            uve[u"uvecod"].SetAsInteger(NovoCodigoEmbalagem());
            uve[u"uveprocod"].SetAsInteger(DM->CodigoProduto());
            uve.Post();
        }
        embalagem = uve[u"uvecod"].AsInteger();
        break;
    }
    // The packaging is padded to five digits: product 123 with packaging 7 gives 12300007, and
    // with no packaging for the sales force 12300000.
    const QString nome = QString::number(DM->CodigoProduto()) + QStringLiteral("%1").arg(embalagem, 5, 10, QLatin1Char('0'));
    const QString base =
        ValorConf(QStringLiteral("confdirinst"))
            .toString();
    // The field can be written only while the product is in edit. An edit opened here is also
    // posted here; one that was already open is left open for whoever began it.
    const bool editando = DM->QPro.IsEditing();
    if (!editando)
        DM->QPro.Edit();
    TServicoSalvarImagemProduto(base, foto.AsString(), nome).GravarEm(foto);
    if (!editando)
        DM->QPro.Post();
}

// ---- packagings ---------------------------------------------------------------------------------------------------

void TFormPro::cbTipoUVEEnter()
{
    // A remembered description means an existing packaging was loaded, and its type must stay as
    // it was read.
    const QString anterior = E("EditUveDesAnterior")->text();
    if (!anterior.isEmpty())
        return;
    cbTipoUVE->setCurrentIndex(0);
    const QString descricao = E("EditUVEVDes")->text();
    bool outraPrincipal = false;
    // Suggests the main type (index 0) unless another packaging already has it. With "CX" as the
    // main one, typing "UN" suggests index 1, while "CX" itself keeps index 0 because its own row
    // is not counted.
    DM->QUVE.VisitarRegistros([&](bool) {
        outraPrincipal = outraPrincipal
                         || (DM->QUVE[u"uvedes"].AsString() != descricao && DM->QUVE[u"uvetipo"].AsString() == u"P");
    });
    if (outraPrincipal)
        cbTipoUVE->setCurrentIndex(1);
}

// Runs whenever the description is left. If it names a packaging already in the list, the user
// chooses to alter it, which fills the panel, or to delete it; any other answer empties the panel.
void TFormPro::CarregarEmbalagem()
{
    QLineEdit* descricao = E("EditUVEVDes");
    const QString texto = descricao->text();
    // Nothing is asked for the packaging already loaded, or the question would return at each
    // exit. Locate must come last: it puts the cursor on the row that the branches below read or
    // delete.
    if (!Editando() || texto.isEmpty() || texto == E("EditUveDesAnterior")->text() || !DM->QUVE.Active()
        || !DM->QUVE.Locate(QStringLiteral("uvedes"), texto))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        TQuery& uve = DM->QUVE;
        cbTipoUVE->setCurrentIndex(uve[u"uvetipo"].AsString() == u"P" ? 0 : 1);
        for (const TCampoUVE& c : kUVE)
            E(c.Edit)->setText(uve[QString::fromLatin1(c.Campo)].AsString());
        // Remembers under which description the row was loaded, so that AdicionarEmbalagem finds
        // it again even if the description is retyped.
        E("EditUveDesAnterior")->setText(texto);
        return;
    }
    if (resposta == QLatin1String("mrExcluir")) {
        try {
            // If the deletion is refused, the message is shown and the row stays; the panel is
            // emptied all the same.
            DM->QUVE.Delete();
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
    }
    LimparEmbalagem();
    descricao->setFocus();
}

// The type combo is not reset, because with no remembered description cbTipoUVEEnter chooses it
// afresh when it is entered.
void TFormPro::LimparEmbalagem()
{
    E("EditUVEVDes")->clear();
    for (const TCampoUVE& c : kUVE)
        E(c.Edit)->clear();
    E("EditUveDesAnterior")->clear();
}

// Checks the panel and then writes it to the query as a new row or over the one loaded. The checks
// come before the row is opened, so a refused entry leaves the list untouched and the panel as
// typed. The row goes to the in-memory list first; the product's save is a separate step.
void TFormPro::AdicionarEmbalagem()
{
    TQuery& uve = DM->QUVE;
    QLineEdit* descricao = E("EditUVEVDes");
    const QString anterior = E("EditUveDesAnterior")->text();
    try {
        // Edits never entered take their defaults too.
        for (const TCampoUVE& c : kUVE)
            if (c.Padrao && E(c.Edit)->text().isEmpty())
                E(c.Edit)->setText(QString::fromLatin1(c.Padrao));
        Validar::EditPreenchido(descricao, QStringLiteral("Informe a Embalagem."));
        QLineEdit* unidade = E("EditUVEVUn");
        Validar::EditPreenchido(unidade, QStringLiteral("Informe a Unidade."));
        try {
            // The error is thrown again tied to the unit's edit, so it is reported like the other
            // mistakes of the panel.
            TDMProduto::ValidarUnidade(unidade->text());
        } catch (const std::runtime_error& e) {
            throw TExcecaoEdit(QString::fromUtf8(e.what()), unidade);
        }
        Validar::EditPreenchidoMaiorQueZero(E("EditUVEVMult"), QStringLiteral("Informe um Multiplicador maior que zero."));
        Validar::EditPreenchidoMaiorQueZero(E("EditUVEVDiv"), QStringLiteral("Informe o divisor (P/conversão em unitário)."));
        QLineEdit* barras = E("EditUVEVCodBar");
        const QString codigoBarras = barras->text().trimmed();
        // An empty bar code is never compared, and the configuration that permits duplicates skips
        // both searches below.
        if (!codigoBarras.isEmpty()
            && !Sim(ValorConf(QStringLiteral("conf_permite_dupli_codbarras")))) {
            const QVariantList outro =
                AbrirConsultaValor(QStringLiteral("select procod,prodes as Descrição from pro join uve on procod = uveprocod "
                                                  "where uvecodbar = :0 and uveprocod <> :1 limit 1"),
                                   QVariantList{codigoBarras, DM->CodigoProduto()})
                    .toList();
            // With no row found the list is empty, value(0) is invalid and toInt gives 0, so the
            // entry passes.
            if (outro.value(0).toInt() > 0)
                throw TExcecaoEdit(QStringLiteral("Este Código de Barras esta sendo usado no produto: ")
                                       + outro.value(0).toString() + u' ' + outro.value(1).toString(),
                                   barras);
            bool repetido = false;
            // The statement above leaves out this product, so its other packagings, including
            // those not saved yet, are compared here. The row being changed is skipped under both
            // its new and its former description.
            uve.VisitarRegistros([&](bool) {
                const QString d = uve[u"uvedes"].AsString();
                repetido = repetido || (d != descricao->text() && d != anterior && uve[u"uvecodbar"].AsString() == codigoBarras);
            });
            if (repetido)
                throw TExcecaoEdit(QStringLiteral("Código de Barras já está sendo utilizado."), barras);
        }
        Validar::EditPreenchido(E("EditUVEVPesoLiq"), QStringLiteral("Informe o Peso Líquido."));
        Validar::EditPreenchido(E("EditUVEVPesoBruto"), QStringLiteral("Informe o Peso Bruto."));
        Validar::EditPreenchido(E("EditUVEVVolume"), QStringLiteral("Informe o Volume."));
        for (const auto& [edit, rotulo] : kSimNao)
            Validar::EditSimNao(E(edit), QString::fromUtf8(rotulo));
        if (cbTipoUVE->currentIndex() == 0) {
            QString principal;
            // A product may have one main packaging. The first other one is kept for the message,
            // again skipping the row being changed under either description.
            uve.VisitarRegistros([&](bool) {
                const QString d = uve[u"uvedes"].AsString();
                if (principal.isEmpty() && d != descricao->text() && d != anterior && uve[u"uvetipo"].AsString() == u"P")
                    principal = d;
            });
            if (!principal.isEmpty())
                throw TExcecaoEdit(QStringLiteral("A embalagem: ") + principal + QStringLiteral(" já é a embalagem principal."),
                                   cbTipoUVE);
        }

        // The new description is tried first, then the remembered one. If "CX 12" was loaded and
        // retyped as "CX 10", the first search fails and the second finds "CX 12", so that row is
        // renamed rather than a second one added.
        if (uve.Locate(QStringLiteral("uvedes"), descricao->text())
            || (!anterior.isEmpty() && uve.Locate(QStringLiteral("uvedes"), anterior)))
            uve.Edit();
        else
            uve.Append();
        uve[u"uvetipo"].SetAsString(cbTipoUVE->currentIndex() == 0 ? QStringLiteral("P") : QStringLiteral("A"));
        uve[u"uveprocod"].SetAsInteger(DM->CodigoProduto());
        uve[u"uvedes"].SetAsString(descricao->text());
        for (const TCampoUVE& c : kUVE) {
            TField& f = uve[QString::fromLatin1(c.Campo)];
            const QString texto = E(c.Edit)->text();
            // Text fields take the edit as typed, other types are converted to a number. Only the
            // bar code turns blanks into empty text, which the step after the loop needs.
            if (f.DataType() == TFieldType::ftString || f.DataType() == TFieldType::ftFixedChar)
                f.SetAsString(texto.trimmed().isEmpty() && QLatin1String(c.Campo) == QLatin1String("uvecodbar")
                                  ? QString()
                                  : texto);
            else
                f.SetAsFloat(ConverterTextoNumero(texto));
        }
        // No bar code is stored as null and not as empty text, so such packagings do not equal one
        // another in a search by code.
        if (uve[u"uvecodbar"].AsString().isEmpty())
            uve[u"uvecodbar"].Clear();
        uve.Post();
    } catch (const TExcecaoEdit& e) {
        // The edit checks run before the row is opened, so there is nothing to cancel, and the
        // panel keeps what was typed for correction.
        e.Mostrar();
        return;
    } catch (const TExcecaoDataSet& e) {
        // Drops the half written row: an appended one disappears and an edited one returns to its
        // former values.
        if (uve.IsEditing())
            uve.Cancel();
        MostrarMensagem(e.message(), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        if (uve.IsEditing())
            uve.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached only when the row was posted. The focus returns to the description, ready for the
    // next packaging.
    LimparEmbalagem();
    descricao->setFocus();
}

// ---- suppliers ----------------------------------------------------------------------------------------------------

void TFormPro::cbFPETipoEnter()
{
    // Same rule as cbTipoUVEEnter, with the supplier's code as the key: a loaded row keeps its
    // type, and a new one is suggested as main only while no other supplier is.
    if (!E("EditFPECodAnterior")->text().isEmpty())
        return;
    cbFPETipo->setCurrentIndex(0);
    const int fornecedor = E("EditFpeCod")->text().toInt();
    bool outroPrincipal = false;
    DM->QFPE.VisitarRegistros([&](bool) {
        outroPrincipal = outroPrincipal
                         || (DM->QFPE[u"fpeforparcod"].AsInteger() != fornecedor && DM->QFPE[u"fpetipo"].AsString() == u"P");
    });
    if (outroPrincipal)
        cbFPETipo->setCurrentIndex(1);
}

void TFormPro::CarregarFornecedor()
{
    const QString texto = E("EditFpeCod")->text().trimmed();
    const int codigo = texto.toInt();
    // The code is compared as a number turned back into text, so "007" is recognised as the
    // supplier 7 already loaded and not asked about again.
    if (!Editando() || codigo <= 0 || QString::number(codigo) == E("EditFPECodAnterior")->text() || !DM->QFPE.Active()
        || !DM->QFPE.Locate(QStringLiteral("fpeforparcod"), codigo))
        return;
    const QString resposta = PerguntarRegistroExistente();
    TQuery& fpe = DM->QFPE;
    if (resposta == QLatin1String("mrAlterar")) {
        E("EditFPEDes")->setText(fpe[u"pardes"].AsString());
        E("EditFPEcodproforn")->setText(fpe[u"fpecodproforn"].AsString());
        E("EditFPEqtMaster")->setText(fpe[u"fpeqtmaster"].AsString());
        cbFPETipo->setCurrentIndex(fpe[u"fpetipo"].AsString() == u"P" ? 0 : 1);
        // Type "P" selects the first item of the combo and any other value the second.
        for (const auto& c : kCustos) {
            Componentes.Controle<QComboBox>(QString::fromLatin1(c[0]))
                ->setCurrentIndex(fpe[QString::fromLatin1(c[2])].AsString() == u"P" ? 0 : 1);
            E(c[1])->setText(fpe[QString::fromLatin1(c[3])].AsString());
        }
        E("EditFPEMult")->setText(fpe[u"fpemult"].AsString());
        Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoFornProDes"))->setPlainText(fpe[u"fpeprodes"].AsString());
        // From here on AdicionarFornecedor changes this row, even if the code in the panel is
        // replaced.
        E("EditFPECodAnterior")->setText(QString::number(codigo));
        return;
    }
    if (resposta == QLatin1String("mrExcluir"))
        fpe.Delete();
    LimparFornecedor();
    E("EditFpeCod")->setFocus();
}

void TFormPro::LimparFornecedor()
{
    for (const char* nome : {"EditFpeCod", "EditFPEDes", "EditFPEcodproforn", "EditFPEMult", "EditFPECodAnterior"})
        E(nome)->clear();
    for (const auto& c : kCustos) {
        E(c[1])->clear();
        Componentes.Controle<QComboBox>(QString::fromLatin1(c[0]))->setCurrentIndex(0);
    }
    // The master quantity and the combos return to starting values instead of blank, since
    // AdicionarFornecedor demands a quantity above zero.
    E("EditFPEqtMaster")->setText(QStringLiteral("1"));
    cbFPETipo->setCurrentIndex(0);
    Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoFornProDes"))->clear();
}

// Counterpart of AdicionarEmbalagem for suppliers: checks, then one row edited or appended, then
// an empty panel. A failure leaves the panel filled.
void TFormPro::AdicionarFornecedor()
{
    if (!Editando())
        return;
    TQuery& fpe = DM->QFPE;
    QLineEdit* codigo = E("EditFpeCod");
    // An empty edit gives 0, which stands for no row loaded.
    const int anterior = E("EditFPECodAnterior")->text().toInt();
    try {
        Validar::EditPreenchidoMaiorQueZero(codigo, QStringLiteral("Preencha o Código do Fornecedor"));
        Validar::EditPreenchido(E("EditFPEcodproforn"), QStringLiteral("Preencha o Código do produto nesse Fornecedor."));
        Validar::EditPreenchidoMaiorQueZero(E("EditFPEqtMaster"), QStringLiteral("Preencha a Qt. Master do produto nesse Fornecedor."));
        Validar::EditPreenchido(E("EditFPEMult"), QStringLiteral("Preencha o Multiplicador de Entrada para esse Fornecedor."));
        Validar::EditMaiorQueZero(E("EditFPEMult"), QStringLiteral("O Multiplicador de Entrada deve ser maior que zero."));
        const int fornecedor = codigo->text().toInt();
        if (cbFPETipo->currentIndex() == 0) {
            QString principal;
            // Looks for another main supplier, not counting the row being changed under its new or
            // former code, so a main supplier can be saved again or have its code replaced.
            fpe.VisitarRegistros([&](bool) {
                const int f = fpe[u"fpeforparcod"].AsInteger();
                if (principal.isEmpty() && f != fornecedor && f != anterior && fpe[u"fpetipo"].AsString() == u"P")
                    principal = QString::number(f) + QStringLiteral(" - ") + fpe[u"pardes"].AsString();
            });
            if (!principal.isEmpty())
                throw std::runtime_error((QStringLiteral("O fornecedor: ") + principal
                                          + QStringLiteral(" já é o fornecedor principal."))
                                             .toStdString());
        }

        // If supplier 15 was loaded and the code changed to 20, 20 is not found but 15 is, so its
        // row becomes that of supplier 20. With no row loaded, an unknown code appends one.
        if (fpe.Locate(QStringLiteral("fpeforparcod"), fornecedor)
            || (anterior > 0 && fpe.Locate(QStringLiteral("fpeforparcod"), anterior)))
            fpe.Edit();
        else
            fpe.Append();
        fpe[u"fpeempparcod"].SetValue(Sessao().Empresa);
        fpe[u"fpeforparcod"].SetAsInteger(fornecedor);
        // The name goes into the row as well, because the list and the message about the main
        // supplier read it from there.
        fpe[u"pardes"].SetAsString(E("EditFPEDes")->text());
        fpe[u"fpecodproforn"].SetAsString(E("EditFPEcodproforn")->text());
        fpe[u"fpeqtmaster"].SetAsInteger(E("EditFPEqtMaster")->text().toInt());
        fpe[u"fpetipo"].SetAsString(cbFPETipo->currentIndex() == 0 ? QStringLiteral("P") : QStringLiteral("A"));
        for (const auto& c : kCustos) {
            const auto* tipo = Componentes.Controle<QComboBox>(QString::fromLatin1(c[0]));
            // Stores the first letter of the item shown. CarregarFornecedor selects the first item
            // for "P", so that item's text has to begin with P for a value to come back as it was
            // saved.
            fpe[QString::fromLatin1(c[2])].SetAsString(tipo->currentText().left(1).toUpper());
            // A cost left blank is stored as null, which keeps it apart from a cost typed as 0.
            const QString valor = E(c[1])->text().trimmed();
            if (valor.isEmpty())
                fpe[QString::fromLatin1(c[3])].Clear();
            else
                fpe[QString::fromLatin1(c[3])].SetAsFloat(ConverterTextoNumero(valor));
        }
        fpe[u"fpemult"].SetAsFloat(ConverterTextoNumero(E("EditFPEMult")->text()));
        fpe[u"fpeprodes"].SetAsString(Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoFornProDes"))->toPlainText());
        fpe.Post();
    } catch (const TExcecaoEdit& e) {
        e.Mostrar();
        return;
    } catch (const TExcecaoDataSet& e) {
        // A failed check can also arrive here before any row was opened, hence the test before
        // cancelling.
        if (fpe.IsEditing())
            fpe.Cancel();
        MostrarMensagem(e.message(), tmAdvertencia);
        return;
    } catch (const std::exception& e) {
        if (fpe.IsEditing())
            fpe.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    LimparFornecedor();
    codigo->setFocus();
}

// ---- lots ---------------------------------------------------------------------------------------------------------

void TFormPro::DBGridLoteDblClick()
{
    if (QLote.IsEmpty())
        return;
    // A lot cannot be changed while a stock count is open, so its screen is not even shown.
    if (InventarioAberto()) {
        MostrarMensagem(QStringLiteral("Não é possível alterar o Lote enquanto estiver aberto o processo de contagem de estoque."),
                        tmInformacao);
        return;
    }
    auto* lote = new TFormLote;
    lote->show();
    // The lot screen loads the record by its code through its own query, independent of the row
    // selected here.
    lote->QueryCadastro.Open(QLote["lotecod"].AsInteger());
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormPro::FormKeyPress(QChar& Key)
{
    QWidget* foco = focusWidget();
    if (Key == QChar(13)) {
        // The last edit of the packaging panel; on success the focus goes back to the description,
        // so packagings can be typed one after another.
        if (foco == E("EditUVEVDispFV")) {
            Key = QChar();
            AdicionarEmbalagem();
            return;
        }
        if (foco == E("EditFPEMult")) {
            Key = QChar();
            AdicionarFornecedor();
            return;
        }
        if (foco == E("EditProCortePerc")) {
            Key = QChar();
            PainelCorte->GravarLinha();
            return;
        }
        if (foco == E("EditProConvertMult")) {
            Key = QChar();
            PainelConversao->GravarLinha();
            return;
        }
    }
    // Other keys, and Enter anywhere else, keep the behaviour of the base class.
    TFormProdutoBase::FormKeyPress(Key);
}

} // namespace tavoren
