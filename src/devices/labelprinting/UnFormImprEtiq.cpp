/*
 * Collects products with their label counts in an in-memory list and prints them with a chosen
 * layout. A product is typed or searched, resolved to a code and a packaging when its field is
 * left, and added by Enter in the quantity field. The current search mode, m_modo, decides how the
 * typed text is read; m_view, the view of the chosen layout, decides whether an added row is
 * marked as present. Printing copies the rows into TZebraItem objects, asks for the output and
 * hands everything to TDMEtiqueta.
 */
#include "UnFormImprEtiq.h"

#include "framework/search/ModoBuscaProduto.h"
#include "UnDMEtiqueta.h"
#include "ViewEtiqueta.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>
#include <vector>

namespace tavoren {

namespace {

// The first product of the mode's condition (:0 the typed text) in stock for sale at the company (:1) with a
// saleable packaging: its description, a packaging, the product and how many saleable packagings it has (in the bar
// code mode, those of that bar code).
const char* const kLocalizar =
    "select p.prodes, u.uvecod, u.uvedes, p.procod, (select count(distinct x.uvecod) from uve x where "
    "x.uveprocod = p.procod and x.uvedispven = 'S'%2) from pro p join uve u on u.uveprocod = p.procod and "
    "u.uvedispven = 'S' join est e on e.estprocod = p.procod and e.estempparcod = :1 and e.estdispven = 'S' "
    "where %1 order by u.uvecod limit 1;";

// The packaging is bound first and the product second, the reverse of how they are usually named.
const char* const kEmbalagem = "select prodes,uvedes from pro join uve on uveprocod = procod and uvedispven = 'S' "
                               "and uvecod = :0 where procod = :1";

} // namespace

// The select returns no rows and serves only to give the list its columns; the rows come from
// AdicionarProduto. The InternalCalc fields are not in the select and are filled by hand there.
TFormImprEtiq::TFormImprEtiq(QWidget* parent)
    : TFormBase(parent),
      QLista(QStringLiteral("select procod,uvecod ,cast('' as varchar) as presente,0 as qtde from pro join uve on "
                            "uveprocod = procod limit 0"),
             {TFieldDef("procod"), TFieldDef("uvecod"), TFieldDef("presente"), TFieldDef("qtde"),
              TFieldDef("proref").InternalCalc(TFieldType::ftString, 254),
              TFieldDef("uvecodbar").InternalCalc(TFieldType::ftString, 254),
              TFieldDef("prodes").InternalCalc(TFieldType::ftString, 254)}),
      DsLista(&QLista, false)
{
    setObjectName(QStringLiteral("FormImprEtiq"));
    QLista.Name = QStringLiteral("QLista");
    // Added and deleted rows stay in the list, as nothing in this class applies them to the
    // tables.
    QLista.SetCachedUpdates(true);
    Componentes.Construir(AreaCliente(), DeclaracaoFormImprEtiq(), {{"lista", &DsLista}});
    setWindowTitle(QStringLiteral("Impressão de Etiquetas Zebra"));
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    EditLayCod = edit("EditLayCod");
    EditLayDes = edit("EditLayDes");
    EditIntervalo = edit("EditIntervalo");
    EditProCod = edit("EditProCod");
    EditProDes = edit("EditProDes");
    EditUveCod = edit("EditUveCod");
    EditUveDes = edit("EditUveDes");
    EditNumCopias = edit("EditNumCopias");
    bbPro = Componentes.Controle<QToolButton>(QStringLiteral("bbPro"));
    MostrarModoBuscaProduto(bbPro, ModoBusca()); // its hint says the mode whole from the start
    DBGridLista = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridLista"));
    MemoComandos = Componentes.Controle<QPlainTextEdit>(QStringLiteral("MemoComandos"));
    DefinirAjuda(this, 52);
    MemoComandos->setReadOnly(true);
    EditIntervalo->setText(QStringLiteral("1"));
    EditUveDes->setReadOnly(true);
    DBGridLista->SetReadOnly(true);
    DBGridLista->OnDblClick = [this](TDBGrid&) { DBGridListaDblClick(); };
    DBGridLista->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                           TColumn& coluna, bool selecionada) {
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, CorLinha(linha));
    };
    // The layout taken: its view is kept for the list's marks.
    connect(EditLayDes, &QLineEdit::textChanged, this, [this] {
        // Runs when the description changes but reads the code, so the code has to be in its field
        // by then. Without a layout the view becomes empty and products added afterwards get no
        // mark.
        const int codigo = EditLayCod->text().trimmed().toInt();
        m_view = codigo > 0 ? AbrirConsultaValor(QStringLiteral("select leview from layetiq where lecod =:0 and "
                                                                "leempparcod =:1 "),
                                                 QVariantList{codigo, Sessao().Empresa})
                                  .toString()
                                  .trimmed()
                            : QString();
    });
    TEventosControle::De(EditProCod)->OnKeyPress = [this](QWidget*, QChar& k) {
        // Space opens the search and is swallowed so that it does not land in the field. Digits
        // are enforced only in mode 0, since references and bar codes are looked up as text.
        if (k == QChar(u' ')) {
            k = QChar();
            sbProClick();
        } else if (m_modo == 0) {
            FiltrarTeclaNumerica(k);
        }
    };
    // textEdited fires for typing but not for setText. Values filled in by code therefore keep
    // their packaging, while a single typed key drops the packaging of the former product.
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        for (QLineEdit* e : {EditProDes, EditUveCod, EditUveDes})
            e->clear();
    });
    TEventosControle::De(EditNumCopias)->OnKeyPress = [this](QWidget*, QChar& k) {
        // Enter adds the product instead of moving on, which is why EnterComoTab is switched off
        // for this field below.
        if (k == QChar(13)) {
            k = QChar();
            AdicionarProduto();
        } else {
            FiltrarTeclaNumerica(k);
        }
    };
    TEventosControle::De(EditIntervalo)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    EditNumCopias->setProperty("EnterComoTab", false);
    // Entering the product panel starts a product at one label.
    if (QWidget* painel = Componentes.Controle<QWidget>(QStringLiteral("PanelProduto")))
        for (QLineEdit* e : painel->findChildren<QLineEdit*>())
            TEventosControle::De(e)->OnEnter = [this](QWidget*) {
                // Only an empty quantity is filled, and not while the quantity field itself has
                // the focus, so a number being retyped is left alone.
                if (!EditNumCopias->hasFocus() && EditNumCopias->text().trimmed().isEmpty())
                    EditNumCopias->setText(QStringLiteral("1"));
            };
    QLista.Open();
}

// The index must stay within 0 to 2, and its order must match the conditions in localizarProduto:
// code, reference, bar code.
QString TFormImprEtiq::ModoBusca() const
{
    static const QString modos[] = {QStringLiteral("Pro."), QStringLiteral("Ref."), QStringLiteral("C.B.")};
    return modos[m_modo];
}

void TFormImprEtiq::bbsetaClick()
{
    // Cycles 0, 1, 2 and back to 0.
    m_modo = (m_modo + 1) % 3;
    MostrarModoBuscaProduto(bbPro, ModoBusca());
}

// The quantity is left as it is, so the next product starts with the last number used.
void TFormImprEtiq::limparProduto()
{
    for (QLineEdit* e : {EditProCod, EditProDes, EditUveCod, EditUveDes})
        e->clear();
}

void TFormImprEtiq::sbProClick()
{
    // Prevents a second search from opening on top of one already running.
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return;
    if (MostrarPesquisaControles({EditProCod, EditProDes}, {EditUveCod, EditUveDes},
                                 Lookups::ProdutoEtiqueta.Listagem(), false, true, true))
        EditNumCopias->setFocus();
}

// Offers the packagings of one product at the session's company. If nothing is picked the
// packaging field stays empty, and AdicionarProduto refuses the product later.
void TFormImprEtiq::escolherEmbalagem(int Produto)
{
    MostrarPesquisaControles({EditUveCod, EditUveDes}, {},
                             Lookups::EmbalagemEtiqueta.Listagem({Sessao().Empresa, Produto}), false, true, true);
}

// Resolves the typed text by the current mode and replaces it with the product's code. True means
// a product was found, even if its packaging is still to be chosen; false lets the caller open the
// search.
bool TFormImprEtiq::localizarProduto()
{
    const QString texto = EditProCod->text().trimmed();
    static const char* const condicoes[] = {" p.procod=cast(:0 as integer) ",
                                            " p.proref = Cast(:0 as VarChar(254)) ",
                                            " u.uvecodbar = Cast(:0 as VarChar(254)) "};
    // Text such as "12a" converts to 0 and stops here, before the database would fail on casting
    // it to an integer.
    if (m_modo == 0 && texto.toLongLong() <= 0)
        return false;
    // The company, :1, stands before the text, :0, in the SQL, and bar code mode uses :0 twice, so
    // the values have to be bound by number and not by order of appearance.
    const QVariantList r =
        AbrirConsultaValorPorNumero(dbkuo(),
                                    QString::fromLatin1(kLocalizar)
                                        .arg(QLatin1String(condicoes[m_modo]),
                                             m_modo == 2 ? QStringLiteral(" and x.uvecodbar = Cast(:0 as VarChar(254))")
                                                         : QString()),
                                    QVariantList{texto, Sessao().Empresa})
            .toList();
    const int produto = r.value(3).toInt();
    // No row gives an empty list, whose missing fourth value reads as 0.
    if (produto <= 0)
        return false;
    EditProCod->setText(QString::number(produto));
    EditProDes->setText(r.value(0).toString());
    // With exactly one packaging there is nothing to ask. In bar code mode only packagings with
    // that bar code are counted: a product with three, one of them matching, gives 1 and is filled
    // in directly.
    if (r.value(4).toInt() == 1) {
        EditUveCod->setText(r.value(1).toString());
        EditUveDes->setText(r.value(2).toString());
    } else {
        escolherEmbalagem(produto);
    }
    return true;
}

void TFormImprEtiq::EditProCodExit()
{
    // Opening the search takes the focus from the field and can trigger this exit; without the
    // guard the half-done entry would be looked up.
    if (TFormPesquisa::Memoria().PesquisaAberta)
        return;
    if (EditProCod->text().trimmed().isEmpty()) {
        for (QLineEdit* e : {EditProDes, EditUveCod, EditUveDes})
            e->clear();
        return;
    }
    // Typing clears the packaging, so a filled one means the product is already resolved and its
    // field holds the code. Only the descriptions are read again, which blanks them if the pair is
    // not for sale.
    if (!EditUveCod->text().trimmed().isEmpty()) {
        const QVariantList d = AbrirConsultaValor(QString::fromLatin1(kEmbalagem),
                                                  QVariantList{EditUveCod->text().trimmed().toInt(),
                                                               EditProCod->text().trimmed().toInt()})
                                   .toList();
        EditProDes->setText(d.value(0).toString());
        EditUveDes->setText(d.value(1).toString());
        return;
    }
    // Unknown text leads to the search instead of an error message.
    if (!localizarProduto())
        sbProClick();
}

// The checks run in the order the fields are filled in, and the first failure ends the call with
// the list unchanged.
void TFormImprEtiq::AdicionarProduto()
{
    // A null field shows the message and leaves the focus where it is.
    const auto recusar = [](QLineEdit* e, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        if (e)
            e->setFocus();
    };
    if (EditLayCod->text().trimmed().isEmpty())
        return recusar(EditLayCod, "Informe o Layout de Etiqueta.");
    if (EditProCod->text().trimmed().isEmpty())
        return recusar(EditProCod, "Informe o produto.");
    if (EditUveCod->text().trimmed().isEmpty())
        return recusar(nullptr, "Informe a embalagem de venda.");
    // Text that is no number converts to 0 and is refused together with zero and negative values.
    const int copias = EditNumCopias->text().trimmed().toInt();
    if (copias <= 0)
        return recusar(EditNumCopias, "Informe uma quantidade válida.");
    const int produto = EditProCod->text().trimmed().toInt(), embalagem = EditUveCod->text().trimmed().toInt();
    const QString view = ViewEtiqueta(m_view);
    // 'S' when the layout's view has the product, otherwise empty. It is worked out once, on
    // adding, and stored in the row, so painting the grid needs no query.
    const QString presente =
        view.isEmpty() ? QString()
                       : AbrirConsultaValor(QStringLiteral("select 'S' as presente from ") + view
                                                + QStringLiteral(" where procod =:0 "),
                                            produto)
                             .toString();
    // Again bound by number, as :2 comes first in the text. If no row is found the texts stay
    // empty, but the product is still added.
    const QVariantList dados =
        AbrirConsultaValorPorNumero(dbkuo(),
                                    QStringLiteral("select proref,uvecodbar,prodes,uvedes from pro join uve on "
                                                   "procod = uveprocod join est on estprocod = procod and "
                                                   "estempparcod = :2 where  procod = :0 and uvecod = :1"),
                                    QVariantList{produto, embalagem, Sessao().Empresa})
            .toList();
    // Product and packaging together identify a row. Adding the same pair again replaces its
    // quantity: 3 and then 5 leaves 5, not 8.
    if (QLista.Locate(QStringLiteral("procod;uvecod"), QVariantList{produto, embalagem}))
        QLista.Edit();
    else
        QLista.Append();
    QLista[u"presente"].SetAsString(presente);
    QLista[u"procod"].SetAsInteger(produto);
    QLista[u"uvecod"].SetAsInteger(embalagem);
    QLista[u"qtde"].SetAsInteger(copias);
    QLista[u"proref"].SetAsString(dados.value(0).toString());
    QLista[u"uvecodbar"].SetAsString(dados.value(1).toString());
    QLista[u"prodes"].SetAsString(dados.value(2).toString());
    QLista.Post();
    limparProduto();
    EditProCod->setFocus();
}

// Reads the given row by its number instead of moving the current record, which must not change
// while the grid is being painted. Green marks a product the view has, red any other value.
QColor TFormImprEtiq::CorLinha(int Linha) const
{
    const int campo = QLista.FieldByName(QStringLiteral("presente")).Index();
    return QLista.RecordValue(Linha, campo).toString().trimmed() == QLatin1String("S") ? QColor(0x00, 0x80, 0x00)
                                                                                        : QColor(Qt::red);
}

void TFormImprEtiq::DBGridListaDblClick()
{
    // A double click on an empty grid has no record to delete.
    if (QLista.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Deseja excluir esse registro?"), tmConfirmacao) == mrYes)
        QLista.Delete();
}

void TFormImprEtiq::tbImprimirClick()
{
    if (EditLayCod->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione um Layout de Etiqueta"), tmInformacao);
        EditLayCod->setFocus();
        return;
    }
    if (QLista.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Informe os produtos que serão impressos."), tmInformacao);
        EditProCod->setFocus();
        return;
    }
    // The vector owns the items and the list only points to them, so it has to live until the
    // print returns. Holding each item by unique_ptr keeps its address fixed when the vector
    // grows.
    std::vector<std::unique_ptr<TZebraItem>> itens;
    QList<TZebraItem*> lista;
    for (QLista.First(); !QLista.Eof(); QLista.Next()) {
        itens.push_back(std::make_unique<TZebraItem>(
            TZebraItem{QLista[u"procod"].AsString(), QLista[u"qtde"].AsInteger()}));
        lista << itens.back().get();
    }
    bool numero = false;
    // An empty or unreadable interval counts as one second, while a typed 0 means no pause. The
    // run expects milliseconds, so 2 is passed as 2000.
    int segundos = EditIntervalo->text().trimmed().toInt(&numero);
    if (!numero)
        segundos = 1;
    const int layout = EditLayCod->text().trimmed().toInt();
    QString porta;
    int copias = 1;
    // Giving up the choice ends here with the list intact.
    if (!TDMEtiqueta::EscolherSaida(layout, porta, copias))
        return;
    TDMEtiqueta etiqueta(this);
    try {
        // Errors thrown during the run end up as a message. The list is kept either way, so the
        // same labels can be printed again.
        etiqueta.ImprimirEtiquetas(layout, lista, segundos * 1000, MemoComandos, porta, copias);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
