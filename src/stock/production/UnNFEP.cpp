/*
 * Records production against an order and reverses it, with CarregarOrdem as the one way into any
 * state: it loads the order, its items and its lots and sets entry or view mode. During entry the
 * new quantities live in the cached rows of QueryOPI and QOPILote, kept apart from those already
 * stored. The save copies both into a TEntradaProducao, calls LancarEntradaProducao and reloads
 * the order for viewing. Reversal goes through EstornarEntradaProducao and reloads likewise. The
 * last function registers the production screens by class name.
 */
#include "UnNFEP.h"

#include "ImpressaoProducao.h"
#include "UnCompPro.h"
#include "UnConsultaOP.h"
#include "UnDesagregacao.h"
#include "UnFormICustoPro.h"
#include "UnFormProConvert.h"
#include "UnNFEPCalc.h"
#include "UnOP.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EnterNaEdicao.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

namespace {

// The order's items with what remains, the unit cost of one produced unit (cost items and raw materials at their
// accounting cost over the run's yield) and whether the company keeps the product by lot.
const char* const kItens =
    "select i.*, p.prodes, p.proref, u.uvedes, u.uvecod, coalesce(e.estusacontrolelote, 'N') as usacontrolelote, "
    "i.opiqtdeperda as opiqtdeperdaanterior, i.opiqtdeate as opiqtdeateanterior, cast(0 as numeric(15, 4)) as qtde, "
    "i.opiqtde - i.opiqtdeate - i.opiqtdeperda as qtderestante, round(cast(((select coalesce(sum(opiicpicpv), 0) "
    "from opiicp where opiicpopiopcod = i.opiopcod and opiicpopiprocod = i.opiprocod) + (select "
    "coalesce(sum(coalesce(x.estcustoreal, 0) * m.opimpqtde), 0) from opimp m left join est x on x.estprocod = "
    "m.opimpprocod and x.estempparcod = :0 where m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = i.opiprocod)) "
    "/ coalesce(nullif(i.opiproacabqtde, 0), 1) as numeric(14, 4)), 2) as custo from opi i join pro p on p.procod = "
    "i.opiprocod left join uve u on u.uveprocod = p.procod and u.uvetipo = 'P' left join est e on e.estprocod = "
    "p.procod and e.estempparcod = :0 where i.opiopcod = :1 order by i.opiprocod";
// qtdeanterior holds what was stored when the order was loaded, while qtde starts at 0 and takes
// this entry's amount; GravarLoteItem relies on the two being separate.
const char* const kLotes =
    "select opilote.*, lotedes, lotepartida, opiloteqtde as qtdeanterior, cast(0 as numeric(15, 4)) as qtde from "
    "opilote left join lote on lotecod = opilotelotecod where opiloteopcod = :0 order by opiloteprocod, "
    "opilotelotecod";

// Dots are taken as thousands separators and removed, so 1.250,50 is converted as 1250,50. Text
// that is no number gives 0.
double Numero(const QLineEdit* e) { return StrToFloatDef(e->text().trimmed().remove(QLatin1Char('.')), 0); }

} // namespace

TFormNFEP::TFormNFEP(QWidget* parent) : TFormBase(parent), DsOPI(&QueryOPI, false), DsOPILote(&QOPILote, false)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormNFEP"));
    QueryOPI.Name = QStringLiteral("QueryOPI");
    QOPILote.Name = QStringLiteral("QOPILote");
    QueryOPI.SetCachedUpdates(true); // the save hands the entry to LancarEntradaProducao
    QOPILote.SetCachedUpdates(true);
    QueryOPI.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"opiqtde", "opiqtdeate", "qtderestante", "qtde", "opiqtdeperda"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"custo"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    // Moving to another item decides again whether the lots group is visible.
    QueryOPI.AfterScroll = [this](TDataSet&) { MostrarLotesItem(); };
    Componentes.Construir(AreaCliente(), DeclaracaoFormNFEP(), {{"opi", &DsOPI}, {"lote", &DsOPILote}});
    setWindowTitle(QStringLiteral("Entrada de Produção"));
    DBGridLote->SetReadOnly(true);
    // The grid accepts typing in these two columns. The produced column, opiqtdeate, is left out:
    // a space on it opens the calculator, which fills qtde.
    static const char* const editaveis[] = {"qtde", "opiqtdeperda"};
    DefinirColunasEditaveis(*DBGrid3, editaveis);
    connect(tbSair, &QAbstractButton::clicked, this, [this] { close(); });
    LigarEnterDecimal(EditQtde, [this] { GravarLoteItem(); });
    TEventosControle::De(DBGrid3)->OnKeyPress = [this](QWidget*, QChar& Key) { DBGrid3KeyPress(Key); };
    // Loading order 0 puts the form into its empty, read-only state with both queries open; it
    // needs the widgets Construir made above.
    CarregarOrdem(0, false);
}

void TFormNFEP::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormNFEP::CarregarOrdem(int Ordem, bool Entrada)
{
    // The company is part of the condition, so an order of another company is not found, just like
    // a code that does not exist. The list is then empty, each value below falls back to 0 or
    // empty text, and the form shows no order.
    const QVariantList o = AbrirConsultaValor(QStringLiteral("select opcod, to_char(opcadhorario, 'dd/mm/yyyy "
                                                             "hh24:mi'), pardes, opobsentrada from op left join par on "
                                                             "parcod = opcadusuparcod where opcod = :0 and "
                                                             "opempparcod = :1"),
                                              QVariantList{Ordem, Sessao().Empresa})
                               .toList();
    m_ordem = o.value(0).toInt();
    // Asking for entry is not enough: without an order found, the form stays in view mode.
    m_entrada = Entrada && m_ordem > 0;
    LabelOrdem->setText(QStringLiteral("Ordem: %1").arg(m_ordem > 0 ? QString::number(m_ordem) : QString()));
    EditData->setText(o.value(1).toString());
    EditFunParDes->setText(o.value(2).toString());
    // Kept as loaded, so the save can tell whether the user changed the note.
    m_observacao = o.value(3).toString();
    Mobs->setPlainText(m_observacao);
    QOPILote.Close();
    QOPILote.SetSQL(QString::fromLatin1(kLotes));
    QOPILote.Open(m_ordem);
    QueryOPI.Close();
    QueryOPI.SetSQL(QString::fromLatin1(kItens));
    QueryOPI.Open(QVariantList{Sessao().Empresa, Sessao().Empresa, m_ordem}); // one value a marker
    AtualizarEstado();
    // Called directly so that the lots group is also right for an order without items, whatever
    // scroll events the opening raised.
    MostrarLotesItem();
}

// Entry and viewing exclude each other: saving needs entry, while searching needs view mode, and
// printing and reversing need view mode with an order loaded.
void TFormNFEP::AtualizarEstado()
{
    tbGravar->setEnabled(m_entrada);
    tbNovo->setEnabled(!m_entrada);
    tbBuscar->setEnabled(!m_entrada);
    tbImprimir->setEnabled(!m_entrada && m_ordem > 0);
    tbExcluir->setEnabled(!m_entrada && m_ordem > 0);
    DBGrid3->SetReadOnly(!m_entrada);
    Mobs->setReadOnly(!m_entrada);
    EditLoteCod->setEnabled(m_entrada);
    EditQtde->setEnabled(m_entrada);
}

void TFormNFEP::MostrarLotesItem()
{
    // The lots group only for a product the company keeps by lot.
    GroupBoxLotes->setVisible(QueryOPI.Active() && !QueryOPI.IsEmpty()
                              && QueryOPI[u"usacontrolelote"].AsString().trimmed() == QLatin1String("S"));
}

// The status filter also picks the mode: orders listed under {PD} open for viewing, those of any
// other filter for entry. Returns false when the search is cancelled or gives no positive code,
// leaving the form as it was.
bool TFormNFEP::EscolherOrdem(const QString& Status)
{
    QLineEdit codigo;
    if (!MostrarPesquisaControles({&codigo}, {}, ListaOrdensProducao(Sessao().Empresa, Status), false, true, true)
        || codigo.text().toInt() <= 0)
        return false;
    CarregarOrdem(codigo.text().toInt(), Status != QLatin1String("{PD}"));
    return true;
}

void TFormNFEP::tbNovoClick() { EscolherOrdem(QStringLiteral("{AA,SP}")); }
void TFormNFEP::tbBuscarClick() { EscolherOrdem(QStringLiteral("{PD}")); }

void TFormNFEP::Digitar(int Produto, double Quantidade, double Perda)
{
    // Locate also makes the item the current row, so the lot methods work on it afterwards.
    if (!m_entrada || !QueryOPI.Locate(QStringLiteral("opiprocod"), Produto))
        return;
    QueryOPI.Edit();
    QueryOPI[u"qtde"].SetAsFloat(Quantidade);
    // The loss replaces the item's total, unlike qtde, which counts this entry alone.
    QueryOPI[u"opiqtdeperda"].SetAsFloat(Perda);
    QueryOPI.Post();
}

void TFormNFEP::DBGrid3KeyPress(QChar& Key)
{
    const TField* campo = DBGrid3->SelectedField();
    // Any other key, column or mode leaves the key to the grid.
    if (Key != QLatin1Char(' ') || !m_entrada || QueryOPI.IsEmpty() || !campo
        || campo->FieldName() != QLatin1String("opiqtdeate"))
        return;
    // The space is consumed here, before the calculator opens, so the grid does not handle it as
    // well.
    Key = QChar();
    // Counted in the item's packaging, turned into runs; the result is this entry's quantity, which the save adds to
    // what was produced before (written into the produced column, the save would lose it).
    const int subSegmento = AbrirConsultaValor(QStringLiteral("select coalesce(uvessegcod, 0) from uve where uvecod = :0"),
                                               QueryOPI[u"uvecod"].AsInteger())
                                .toInt();
    TFormNFEPCalc calc(QueryOPI[u"opiprocod"].AsInteger(), subSegmento, this);
    // A cancelled calculator or a result of zero or less leaves the quantity already typed
    // untouched.
    if (calc.ShowModal() != mrOk || !(calc.QuantidadeCalculada > 0))
        return;
    QueryOPI.Edit();
    QueryOPI[u"qtde"].SetAsFloat(calc.QuantidadeCalculada);
    QueryOPI.Post();
}

void TFormNFEP::EditLoteCodExit()
{
    if (!m_entrada || EditLoteCod->text().trimmed().isEmpty() || QueryOPI.IsEmpty())
        return;
    const int lote = EditLoteCod->text().trimmed().toInt();
    const int produto = QueryOPI[u"opiprocod"].AsInteger();
    // The lot is looked up together with the current item's product, so a lot code belonging to
    // another product is refused.
    const QString des = AbrirConsultaValor(QStringLiteral("select lotedes from lote where lotecod = :0 and loteprocod "
                                                          "= :1"),
                                           QVariantList{lote, produto})
                            .toString();
    if (des.isEmpty()) {
        MostrarMensagem(QStringLiteral("Lote não encontrado para o produto."), tmAdvertencia);
        EditLoteCod->clear();
        return;
    }
    EditLoteDes->setText(des);
    // The lot is already in this order, so the user decides. Alterar brings this entry's quantity
    // back into the field for correction; other answers end with the three fields cleared.
    if (QOPILote.Locate(QStringLiteral("opiloteprocod;opilotelotecod"), QVariantList{produto, lote})) {
        const QString resposta = PerguntarRegistroExistente();
        if (resposta == QLatin1String("mrAlterar")) {
            EditQtde->setText(FloatToStr(QOPILote[u"qtde"].AsFloat()));
            EditQtde->setFocus();
            return;
        }
        // A row is deleted only when nothing was stored for it before this entry. A lot loaded
        // with 40 stays in the list even if the user answers Excluir.
        if (resposta == QLatin1String("mrExcluir") && QOPILote[u"qtdeanterior"].AsFloat() <= 0)
            QOPILote.Delete();
        for (QLineEdit* e : {EditLoteCod, EditLoteDes, EditQtde})
            e->clear();
    }
}

// Writes one row per product and lot: an existing pair is edited, a new one appended, so entering
// the same lot twice corrects the amount instead of duplicating the row.
void TFormNFEP::GravarLoteItem()
{
    if (!m_entrada || QueryOPI.IsEmpty())
        return;
    if (EditLoteCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Lote."), tmAdvertencia);
        EditLoteCod->setFocus();
        return;
    }
    if (EditQtde->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Quantidade."), tmAdvertencia);
        EditQtde->setFocus();
        return;
    }
    const int lote = EditLoteCod->text().trimmed().toInt();
    const int produto = QueryOPI[u"opiprocod"].AsInteger();
    if (QOPILote.Locate(QStringLiteral("opiloteprocod;opilotelotecod"), QVariantList{produto, lote})) {
        QOPILote.Edit();
    } else {
        QOPILote.Append();
        // A new row needs its keys filled by hand; company, order, product and packaging come from
        // the session and the current item, not from the user.
        QOPILote[u"opiloteopempparcod"].SetAsInteger(Sessao().Empresa);
        QOPILote[u"opiloteopcod"].SetAsInteger(m_ordem);
        QOPILote[u"opiloteprocod"].SetAsInteger(produto);
        QOPILote[u"opiloteuvecod"].SetAsInteger(QueryOPI[u"uvecod"].AsInteger());
        QOPILote[u"opilotelotecod"].SetAsInteger(lote);
        QOPILote[u"lotedes"].SetAsString(EditLoteDes->text());
        // A new lot has nothing stored yet; the total below adds to this field, so it must be set
        // first.
        QOPILote[u"qtdeanterior"].SetAsFloat(0);
    }
    QOPILote[u"qtde"].SetAsFloat(Numero(EditQtde));
    // The total is rebuilt from the stored amount each time: with 40 stored, typing 10 gives 50,
    // and correcting it to 15 gives 55, not 65.
    QOPILote[u"opiloteqtde"].SetAsFloat(QOPILote[u"qtdeanterior"].AsFloat() + Numero(EditQtde));
    QOPILote.Post();
    for (QLineEdit* e : {EditLoteCod, EditLoteDes, EditQtde})
        e->clear();
    // Back to the lot code, ready for the item's next lot.
    EditLoteCod->setFocus();
}

void TFormNFEP::tbGravarClick()
{
    if (!m_entrada)
        return;
    // An item edit still open in the grid is posted first, so its last typed value is in the row
    // when the items are collected.
    if (QueryOPI.IsEditing())
        QueryOPI.Post();
    TEntradaProducao en;
    en.Ordem = m_ordem;
    en.Empresa = Sessao().Empresa;
    en.Usuario = Sessao().Usuario;
    en.Rotina = RotinaEntradaProducao();
    en.Observacao = Mobs->toPlainText();
    en.GravarObservacao = en.Observacao != m_observacao;
    {
        // The loops below move both cursors through all rows; the two guards keep the bound
        // controls from following, and release them at the end of the block.
        TControlesDesligados semItens(QueryOPI), semLotes(QOPILote);
        for (QueryOPI.First(); !QueryOPI.Eof(); QueryOPI.Next()) {
            TItemEntradaProducao i;
            i.Produto = QueryOPI[u"opiprocod"].AsInteger();
            i.Quantidade = QueryOPI[u"qtde"].AsFloat();
            i.Perda = QueryOPI[u"opiqtdeperda"].AsFloat();
            // The loaded loss travels with the typed one because the typed value is a total: 2
            // loaded and 5 typed mean that 3 are new.
            i.PerdaCarregada = QueryOPI[u"opiqtdeperdaanterior"].AsFloat();
            // QOPILote holds the lots of the whole order, so they are matched by product for each
            // item. Rows with qtde 0 are lots stored earlier and not touched now; skipping them
            // keeps them from being sent again.
            for (QOPILote.First(); !QOPILote.Eof(); QOPILote.Next())
                if (QOPILote[u"opiloteprocod"].AsInteger() == i.Produto && QOPILote[u"qtde"].AsFloat() > 0)
                    i.Lotes << TLoteEntradaProducao{QOPILote[u"opilotelotecod"].AsInteger(), QOPILote[u"qtde"].AsFloat()};
            en.Itens << i;
        }
    }
    // Nothing has been written yet, so declining returns to the entry with the typed values still
    // in place.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja efetivar essa ordem de produção?"), tmConfirmacao) != mrYes)
        return;
    // A failure is shown and ends the method before the reload, which would discard what was
    // typed.
    try {
        LancarEntradaProducao(dbkuo(), en);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reads the order again in view mode: the cached entry is dropped and the produced and
    // remaining quantities come from the database.
    CarregarOrdem(m_ordem, false);
    MostrarMensagem(QStringLiteral("Entrada de produção gravada com sucesso!"), tmInformacao);
}

void TFormNFEP::tbExcluirClick()
{
    if (m_entrada || m_ordem <= 0)
        return;
    // The status is asked from the database at the click, since it may have changed after the
    // order was loaded. Anything other than PD is refused.
    if (StatusOrdemProducao(dbkuo(), m_ordem) != QLatin1String("PD")) {
        MostrarMensagem(QStringLiteral("Ordem de Produção já estornada"), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente Estornar essa entrada de produção?"), tmConfirmacao) != mrYes)
        return;
    try {
        EstornarEntradaProducao(dbkuo(), m_ordem, Sessao().Empresa, Sessao().Usuario, RotinaEntradaProducao());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Ordem de Produção estornada com sucesso."), tmInformacao);
    // The reload shows the order as the reversal left it; after a failure it is skipped and the
    // screen stays unchanged.
    CarregarOrdem(m_ordem, false);
}

void TFormNFEP::tbImprimirClick()
{
    // The order code is passed as the text parameter P_OPCOD; for order 37 it reads P_OPCOD=37.
    if (m_ordem > 0)
        MostrarGerenciadorImpressao(QStringLiteral("ENTRADA_PRODUCAO"), QStringLiteral("P_OPCOD=%1").arg(m_ordem));
}

void TFormNFEP::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // During entry Escape is consumed here, and a confirmed withdrawal unloads the order
    // altogether by loading 0. In view mode the key goes on to the base form.
    if (Key == Qt::Key_Escape && m_entrada) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            CarregarOrdem(0, false);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

// Ties each class name to a function that makes a new form when called, so registering creates no
// screen. The names are plain text the compiler cannot check against the classes, so a renamed
// class needs its text changed too.
void InstalarTelasProducao()
{
    RegistrarClasseTela(QStringLiteral("TFormICustoPro"), [] { return new TFormICustoPro; });
    RegistrarClasseTela(QStringLiteral("TFormCompPro"), [] { return new TFormCompPro; });
    RegistrarClasseTela(QStringLiteral("TFormOP"), [] { return new TFormOP; });
    RegistrarClasseTela(QStringLiteral("TFormNFEP"), [] { return new TFormNFEP; });
    RegistrarClasseTela(QStringLiteral("TFormConsultaOP"), [] { return new TFormConsultaOP; });
    RegistrarClasseTela(QStringLiteral("TFormProConvert"), [] { return new TFormProConvert; });
    RegistrarClasseTela(QStringLiteral("TFormDesagregacao"), [] { return new TFormDesagregacao; });
    InstalarImpressoesProducao();
}

} // namespace tavoren
