/*
 * Fills the tab pages that accompany the basket order with the rep's balances, the client's open
 * titles and the client's invoices. The screen's rep and client boxes drive it: each change of
 * their text stores both codes and reads the visible page again, and switching tabs reads the page
 * that comes up. Pages that aren't on display cost no query until they are opened. The invoice
 * grid leads the item grid through the AfterScroll handler, while the recording message is loaded
 * by a separate call that takes the order number.
 */
#include "UnInformacoesPedidoCesta.h"

#include "UnFormPVCB.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "serviceorders/desk/UnExtratoApoio.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavoren {

// Each data source takes the address of its query, which works because the class declares the
// queries before the sources and members are constructed in declaration order.
TInformacoesPedidoCesta::TInformacoesPedidoCesta(QWidget* parent)
    : QWidget(parent), DsExt(&QueryExt, false), DsNF(&QueryNF, false), DsNFI(&QueryNFI, false)
{
    setObjectName(QStringLiteral("InformacoesPedidoCesta"));
    QueryExt.Name = QStringLiteral("QueryExt");
    QueryNF.Name = QStringLiteral("QueryNF");
    QueryNFI.Name = QStringLiteral("QueryNFI");
    // The client's titles of these statuses, with the desk's purchase figures on every row.
    QueryExt.SetSQL(QStringLiteral(
        "select docdvenc, docdlan, docsta, tctdoc, docv, greatest(current_date - docdvenc, 0) as atraso, "
        "f_calc_juros(docempparcod,docdvenc,docv,'J') as juros, f_calc_juros(docempparcod,docdvenc,docv,'M') as "
        "montante, docbancod, docag, doccc, parcod, pardes, clidpcomp, cliducomp, clibloq, clibloqobs from doc join par "
        "on parcod = docdevparcod join cli on cliparcod = parcod join tc on tccod = doctccod where docdevparcod = :0 "
        "and docsta in ('LA','DD','DR','RE','EP','PT') order by docdvenc"));
    QueryExt.DeclararDinheiro({"docv", "juros", "montante"});
    QueryNF.SetSQL(SQLNotasApoio());
    QueryNF.DeclararDinheiro({"nfvc", "nfvf", "nfvs"});
    QueryNFI.SetSQL(SQLItensNotaApoio());
    QueryNFI.DeclararDinheiro({"vlun", "nfivt"});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* area = new QWidget(this);
    l->addWidget(area);
    // PageControl1, the balance boxes and the memo are null until this call fills them, so
    // everything that touches them or looks up a grid comes after it. The keys "ext", "nf" and
    // "nfi" must match those given to the grids in the declaration.
    Componentes.Construir(area, DeclaracaoInformacoesPedidoCesta(), {{"ext", &DsExt}, {"nf", &DsNF}, {"nfi", &DsNFI}});
    for (const char* g : {"DBGridExt", "DBGridNF", "DBGridNFI"})
        if (auto* grade = findChild<TDBGrid*>(QString::fromLatin1(g)))
            grade->SetReadOnly(true);
    // Master and detail: the items of the previous invoice are closed first, then those of the
    // current one are opened by its four key values. With no invoice, the item query simply stays
    // closed.
    QueryNF.AfterScroll = [this](TDataSet&) {
        QueryNFI.Close();
        if (!QueryNF.IsEmpty())
            QueryNFI.Open(QVariantList{QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfnum"].AsInteger(),
                                       QueryNF[u"nfserie"].AsString(), QueryNF[u"nfempparcod"].AsInteger()});
    };
    // Connected after the pages are built, so tab changes during construction don't start a query.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

// The codes are stored before the page is read, since PageControl1Change takes them from the
// members. The other pages pick them up when they are next shown.
void TInformacoesPedidoCesta::Mostrar(int Representante, int Cliente)
{
    m_rca = Representante;
    m_cliente = Cliente;
    PageControl1Change();
}

// The page is recognised by its position, so inserting or moving a page in the declaration means
// changing these numbers as well. Indexes 0 and 4 fall through without reading anything.
void TInformacoesPedidoCesta::PageControl1Change()
{
    // The pages in their order: "Pedido", then these three ("Mensagem de Gravação" is read with the order).
    const int pagina = PageControl1->currentIndex();
    if (pagina == 1) {
        // Runs one query per box, three for each refresh, with the logged-in company and the
        // stored rep.
        const auto debcred = [this](const char* tipo) {
            return FormatFloat(QStringLiteral("#,##0.00"),
                               AbrirConsultaValor(QStringLiteral("select f_calc_debcred(:0,:1,:2)"),
                                                  QVariantList{Sessao().Empresa, m_rca, QString::fromLatin1(tipo)})
                                   .toDouble());
        };
        EditDebCredPedido->setText(debcred("DCP"));
        EditDebCredPrevisto->setText(debcred("PDC"));
        EditDebCredAcumulado->setText(debcred("FCC"));
    } else if (pagina == 2) {
        QueryExt.Close();
        QueryExt.Open(QVariantList{m_cliente});
        // The same client is bound three times because the statement takes three parameters. From
        // the result, position 0 goes to the largest purchase, 1 to the longest delay and 2 to the
        // overdue amount; a missing position reads as 0.
        const QVariantList d =
            AbrirConsultaValor(SQLDadosComprasApoio(), QVariantList{m_cliente, m_cliente, m_cliente}).toList();
        const bool vazio = QueryExt.IsEmpty();
        // The client's columns repeat on every title row, so the current row after opening is
        // enough for the header boxes. Without a row the result is an empty string, and the query
        // isn't read.
        const auto texto = [this, vazio](const char16_t* campo, const QString& formato = {}) {
            if (vazio)
                return QString();
            return formato.isEmpty() ? QueryExt[campo].AsString().trimmed()
                                     : FormatFloat(formato, QueryExt[campo].AsFloat());
        };
        // These boxes have no member pointer and are found by object name. A name that isn't in
        // the declaration is passed over silently, so rename both together.
        const auto editar = [this](const char* nome, const QString& t) {
            if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
                e->setText(t);
        };
        // A client without open titles shows an empty statement, header boxes included.
        editar("EditExtCliente", vazio ? QString() : texto(u"parcod") + QStringLiteral(" - ") + texto(u"pardes"));
        editar("EditExtPrimCompra", vazio ? QString() : QueryExt[u"clidpcomp"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
        editar("EditExtUltCompra", vazio ? QString() : QueryExt[u"cliducomp"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
        editar("EditExtMaiorCompra", vazio ? QString() : FormatFloat(QStringLiteral("#,##0.00"), d.value(0).toDouble()));
        editar("EditExtMaiorAtraso", vazio ? QString() : FormatFloat(QStringLiteral("#,##0"), d.value(1).toDouble()));
        editar("EditExtVencido", vazio ? QString() : FormatFloat(QStringLiteral("#,##0.00"), d.value(2).toDouble()));
        editar("EditExtBloqueado", texto(u"clibloq"));
        editar("EditExtBloqueioObs", texto(u"clibloqobs"));
    } else if (pagina == 3) {
        // The items are closed before the invoices, so that lines of the previous client's invoice
        // don't linger; the AfterScroll handler opens the items again.
        QueryNFI.Close();
        QueryNF.Close();
        QueryNF.Open(QVariantList{m_cliente});
    }
}

void TInformacoesPedidoCesta::MostrarMensagemGravacao(int Pedido)
{
    MemoGravacao->clear();
    if (Pedido > 0)
        MemoGravacao->setPlainText(AbrirConsultaValor(QStringLiteral("select pvfvresposta from pv where pvcod=:0 and "
                                                                     "pvempparcod=:1"),
                                                      QVariantList{Pedido, Sessao().Empresa})
                                       .toString());
}

// The pages are a child of the order screen, which therefore deletes them; the returned pointer
// must not outlive it.
TInformacoesPedidoCesta* MontarInformacoesPedidoCesta(TFormPVCB& Tela)
{
    auto* paginas = new TInformacoesPedidoCesta(&Tela);
    // In a grid layout the pages take a new row after the last one, and the column span of -1
    // stretches them to the right edge. Any other layout just receives them at its end.
    if (auto* grade = qobject_cast<QGridLayout*>(Tela.AreaCliente()->layout()))
        grade->addWidget(paginas, grade->rowCount(), 0, 1, -1);
    else if (Tela.AreaCliente()->layout())
        Tela.AreaCliente()->layout()->addWidget(paginas);
    // Reads both boxes whichever changed. Empty or non-numeric text becomes 0. While the statement
    // page is showing, typing 123 as the client reads it for 1, 12 and 123 in turn; on the first
    // page only the codes are stored.
    const auto mostrar = [&Tela, paginas] {
        paginas->Mostrar(Tela.EditRCA->text().trimmed().toInt(), Tela.EditCliente->text().trimmed().toInt());
    };
    // The pages are the context object of the connection, so it ends when they are destroyed, and
    // the captured screen isn't used after that.
    for (QLineEdit* e : {Tela.EditRCA, Tela.EditCliente})
        QObject::connect(e, &QLineEdit::textChanged, paginas, mostrar);
    return paginas;
}

} // namespace tavoren
