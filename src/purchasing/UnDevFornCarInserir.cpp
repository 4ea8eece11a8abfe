/*
 * Builds a return list in memory, one product at a time. A code that is typed, looked up or picked
 * by double-clicking a listed row leads to MostraDados, which loads the packaging factor and both
 * limits into members. IncluiPro then checks the typed quantity against those members and writes
 * the line into m_itens. That list is the real data: MostrarLista rebuilds the grid's rows from it
 * after a change. An m_produto above zero means a product is current, and LimparCampos resets it
 * together with its limits.
 */
#include "UnDevFornCarInserir.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// "where false" returns no rows, so the select serves just to give the dataset its typed columns.
// The names must match the fields written in MostrarLista and the columns of the grid's
// declaration.
const char* const kSqlProd =
    "select cast(0 as integer) as nfiprocod, cast('' as varchar(254)) as prodes, cast('' as varchar(60)) as "
    "nfiuvedes, cast('' as varchar(60)) as proref, cast('' as varchar(60)) as fpecodproforn, cast(0 as "
    "numeric(15,4)) as qtde_disp, cast(0 as numeric(15,4)) as qtde_disp_devol, cast(0 as numeric(15,4)) as nfiqtde "
    "where false";

double numero(const QLineEdit* e)
{
    // Thousands dots go first, then the comma becomes the decimal point: "1.234,5" turns into
    // "1234,5" and then 1234.5. In the opposite order the decimal point itself would be removed.
    // Text that does not parse gives 0, which IncluiPro refuses.
    return QString(e->text()).remove(u'.').replace(u',', u'.').toDouble();
}

} // namespace

TFormDevFornCarInserir::TFormDevFornCarInserir(int Fornecedor, QWidget* parent)
    : QDialog(parent), QueryProd(QString::fromLatin1(kSqlProd)), DsProd(&QueryProd), Tela(this), m_fornecedor(Fornecedor)
{
    setWindowFlag(Qt::Window);
    QueryProd.Name = QStringLiteral("QueryProd");
    QueryProd.SetCachedUpdates(true);
    QueryProd.Open();
    auto* area = new QWidget(this);
    // Fills the widget pointers through the Em bindings, so it must run before the connects below,
    // which dereference them. The key "prod" is the source name the grid uses in the declaration.
    Tela.Construir(area, DeclaracaoFormDevFornCarInserir(), {{"prod", &DsProd}});
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(area);
    setObjectName(QStringLiteral("FormDevFornCarInserir"));
    setWindowTitle(QStringLiteral("Inserir Produtos Manualmente"));
    DBGridNFEntr->SetReadOnly(true);
    connect(bbOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(bbLimpar, &QPushButton::clicked, this, [this] { bbLimparClick(); });
    connect(bbPro, &QToolButton::clicked, this, [this] { bbProClick(); });
    TEventosControle::De(EditProCod)->OnExit = [this](QWidget*) { EditProCodExit(); };
    DBGridNFEntr->OnDblClick = [this](TDBGrid&) { DBGridNFEntrDblClick(); };
}

int TFormDevFornCarInserir::ShowModal()
{
    return ProvedorRespostas().ExecutarModal(*this);
}

void TFormDevFornCarInserir::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Esc gives up only while nothing was typed into the list.
        if (m_itens.isEmpty())
            done(2);
        // Returns even when the list has rows, so QDialog's own Esc handling, which would close
        // the dialog and lose them, is not reached.
        return;
    }
    // Enter is consumed here because QDialog would otherwise pass it on to its default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == EditQtdeEntr) {
        IncluiPro();
        return;
    }
    if (e->key() == Qt::Key_Space && focusWidget() == EditProCod) {
        bbProClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormDevFornCarInserir::EditProCodExit()
{
    const QString texto = EditProCod->text().trimmed();
    // Once a code is resolved the box shows the internal product number, and leaving it again must
    // not look that number up as a supplier code. If "A77" resolved to product 512, the box holds
    // 512, which equals m_produto, and nothing happens.
    if (texto.isEmpty() || (m_produto > 0 && texto == QString::number(m_produto)))
        return;
    // The code typed is the supplier's.
    if (const auto p = ProdutoPorCodigoFornecedor(dbkuo(), Sessao().Empresa, m_fornecedor, texto)) {
        m_produto = p->Produto;
        EditProCod->setText(QString::number(p->Produto));
        EditProDes->setText(p->Descricao);
        MostraDados();
        return;
    }
    // A code the supplier does not have opens the product search instead of being refused.
    bbProClick();
}

void TFormDevFornCarInserir::bbProClick()
{
    if (!MostrarPesquisa(nullptr, {EditProCod}, {EditProDes},
                         Lookups::ProdutoDevolucaoFornecedor.Listagem({Sessao().Empresa, m_fornecedor, Sessao().Empresa}),
                         false, true, true)) {
        if (m_produto <= 0)
            LimparCampos();
        return;
    }
    // Text that is not a number gives 0, and MostraDados then returns without touching the fields.
    m_produto = EditProCod->text().trimmed().toInt();
    MostraDados();
}

// Settles a product already in the list first, then reads its data and limits. m_produto must be
// set before the call, and the limits loaded here are the ones IncluiPro checks.
void TFormDevFornCarInserir::MostraDados()
{
    if (m_produto <= 0)
        return;
    // Already listed: change it or take it out.
    for (int i = 0; i < m_itens.size(); ++i) {
        if (m_itens.at(i).Produto != m_produto)
            continue;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrExcluir")) {
            m_itens.removeAt(i);
            MostrarLista();
            LimparCampos();
            return;
        }
        if (r != QLatin1String("mrAlterar")) {
            LimparCampos();
            return;
        }
        // The row stays in m_itens while its quantity is edited; IncluiPro later overwrites it, so
        // leaving the edit unfinished loses nothing.
        EditQtdeEntr->setText(FormatFloat(QStringLiteral("0.####"), m_itens.at(i).Quantidade));
        break;
    }
    TDatabase& db = dbkuo();
    // The ordering with limit 1 takes the type 'P' packaging with the lowest uvecod. The left join
    // keeps a product that has no code for this supplier, and a null or zero factor becomes 1.
    const QVariantList d =
        AbrirConsultaValor(db,
                           QStringLiteral("select proref, fpecodproforn, uvedes, coalesce(nullif(uvemult,0),1) from pro "
                                          "join uve on uveprocod = procod and uvetipo = 'P' left join fpe on fpeprocod = "
                                          "procod and fpeforparcod = :0 and fpeempparcod = :1 where procod = :2 order by "
                                          "uvecod limit 1"),
                           QVariantList{m_fornecedor, Sessao().Empresa, m_produto})
            .toList();
    EditRef->setText(d.value(0).toString().trimmed());
    EditCodForn->setText(d.value(1).toString().trimmed());
    EditEmb->setText(d.value(2).toString().trimmed());
    // With no row found the list is empty and value(3) reads as 0, so the factor falls back to 1
    // and the division below stays valid.
    m_multiplicador = d.value(3).toDouble() > 0 ? d.value(3).toDouble() : 1;
    m_livreBase = EstoqueLivreProduto(db, Sessao().Empresa, m_produto);
    m_devolvivelBase = QuantidadeDevolvivelFornecedor(db, Sessao().Empresa, m_fornecedor, m_produto);
    // Free stock is held in base units and divided for display: 120 units with a factor of 12 show
    // as 10,00.
    EditQtdeDisp->setText(FormatFloat(QStringLiteral("#,##0.00"), m_livreBase / m_multiplicador));
    EditQtdeDispDevol->setText(FormatFloat(QStringLiteral("#,##0.00"), m_devolvivelBase));
    EditQtdeEntr->setFocus();
}

bool TFormDevFornCarInserir::IncluiPro()
{
    const auto recusar = [this](const char* m) {
        MostrarMensagem(QString::fromUtf8(m), tmAdvertencia);
        EditQtdeEntr->setFocus();
        return false;
    };
    if (m_produto <= 0)
        return recusar("Informe o produto.");
    const double qtde = numero(EditQtdeEntr);
    if (qtde <= 0)
        return recusar("A quantidade deve ser maior que zero.");
    // Both compared in base units: the quantity is typed in the main packaging.
    const double base = qtde * m_multiplicador;
    // The small tolerance absorbs floating-point noise: 0.1 times a factor of 3 comes out slightly
    // above 0.3 and would otherwise be refused against a limit of exactly 0.3.
    if (base > m_livreBase + 1e-6)
        return recusar("A quantidade informada é maior que a quantidade disponível.");
    if (base > m_devolvivelBase + 1e-6)
        return recusar("A quantidade informada é maior que a quantidade disponível para Devolução .");
    TItemCarga item;
    item.Produto = m_produto;
    item.Descricao = EditProDes->text();
    item.Referencia = EditRef->text();
    item.CodigoFornecedor = EditCodForn->text();
    item.Embalagem = EditEmb->text();
    // Stored in packages as typed, not in base units; Disponivel is converted to the same unit.
    item.Quantidade = qtde;
    item.Disponivel = m_livreBase / m_multiplicador;
    // A product already listed is replaced in place and keeps its position, which holds the list
    // to one row per product.
    auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const TItemCarga& i) { return i.Produto == m_produto; });
    if (it != m_itens.end())
        *it = item;
    else
        m_itens << item;
    MostrarLista();
    LimparCampos();
    return true;
}

void TFormDevFornCarInserir::bbLimparClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza limpar a tabelas?"), tmConfirmacao) != 6)
        return;
    m_itens.clear();
    MostrarLista();
}

void TFormDevFornCarInserir::DBGridNFEntrDblClick()
{
    if (QueryProd.IsEmpty())
        return;
    // No product is current while the boxes are being filled. MostraDados then finds the row in
    // m_itens and asks whether to change or remove it.
    m_produto = 0;
    EditProCod->setText(QString::number(QueryProd[u"nfiprocod"].AsInteger()));
    EditProDes->setText(QueryProd[u"prodes"].AsString());
    m_produto = QueryProd[u"nfiprocod"].AsInteger();
    MostraDados();
}

void TFormDevFornCarInserir::LimparCampos()
{
    m_produto = 0;
    m_livreBase = m_devolvivelBase = 0;
    // Reset to 1 rather than 0 because the factor is used as a divisor.
    m_multiplicador = 1;
    for (QLineEdit* e : {EditProCod, EditProDes, EditRef, EditCodForn, EditEmb, EditQtdeDisp, EditQtdeDispDevol,
                         EditQtdeEntr})
        e->clear();
    EditProCod->setFocus();
}

void TFormDevFornCarInserir::MostrarLista()
{
    // Reopening the empty select drops the old rows, so the loop can append the whole list again
    // without duplicates.
    QueryProd.Close();
    QueryProd.Open();
    for (const TItemCarga& i : m_itens) {
        QueryProd.Append();
        QueryProd[u"nfiprocod"].SetAsInteger(i.Produto);
        QueryProd[u"prodes"].SetAsString(i.Descricao);
        QueryProd[u"proref"].SetAsString(i.Referencia);
        QueryProd[u"nfiuvedes"].SetAsString(i.Embalagem);
        QueryProd[u"fpecodproforn"].SetAsString(i.CodigoFornecedor);
        QueryProd[u"qtde_disp"].SetAsFloat(i.Disponivel);
        QueryProd[u"nfiqtde"].SetAsFloat(i.Quantidade);
        QueryProd.Post();
    }
    QueryProd.First();
}

} // namespace tavoren
