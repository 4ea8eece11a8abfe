/*
 * Shows a finished count next to the quantities of its load or order and lets the user release
 * that document. Carregar fills the in-memory Analise and draws the header and grids from it;
 * MostrarItens redraws the lower grid for the selected product. Edits in the grids go back into
 * Analise, so releasing works from that object and not from the cell texts. The m_preenchendo flag
 * separates the program's own cell changes from the user's, and must be on whenever code fills an
 * editable grid. A release is validated, confirmed and then written through ModeloConfCega, after
 * which the screen is emptied.
 */
#include "UnFormConfCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace tavoren {

namespace {

// Shows up to two decimals and drops those not needed, so 3 appears without a decimal part.
QString Qtde(double v) { return FormatFloat(QStringLiteral("#,##0.##"), v); }

// A new table item is editable by default, so the flag is removed unless asked for. The item has
// no owner until setItem hands it to a table, which then deletes it.
QTableWidgetItem* Celula(const QString& texto, bool editavel = false)
{
    auto* i = new QTableWidgetItem(texto);
    if (!editavel)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

void Colunas(QTableWidget* g, const QStringList& titulos)
{
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
}

} // namespace

TFormConfCega::TFormConfCega(QWidget* parent) : TFormBase(parent)
{
    // The screen has no help page of its own: "Ajuda" opens the base screen's, as F1 does.
    DefinirAjudaBotao(this, 54);
    setObjectName(QStringLiteral("FormConfCega"));
    // Builds the declared widgets first; the code below fills the grids and looks up children by
    // name, which needs them to exist.
    Componentes.Construir(AreaCliente(), DeclaracaoFormConfCega(), {});
    setWindowTitle(QStringLiteral("Análise de Conferência Cega"));
    // The company's current setting decides the layout and what the search lists. Once a check is
    // loaded, its own kind in Analise.Conf rules the header and the release.
    PorCarregamento = LerConfiguracaoConfCega(dbkuo(), Sessao().Empresa).PorCarregamento;
    Colunas(GridProdutos, {QStringLiteral("Cód. Barras"), QStringLiteral("Produto"), QStringLiteral("Descrição"),
                           QStringLiteral("Embalagem"), QStringLiteral("Qtde. Separada"), QStringLiteral("Qtde. Romaneio")});
    Colunas(GridItens, {QStringLiteral("Pedido"), QStringLiteral("Status"), QStringLiteral("Qtde. Pedida"),
                        QStringLiteral("Qtde. Atend. Pedido"), QStringLiteral("Qtde. Atend. Carregamento")});
    Colunas(GridVolumes, {QStringLiteral("Pedido"), QStringLiteral("Volume")});
    // A load takes one volume per order, typed in the second tab, while a single order needs just
    // the one field. Only one of the two is visible.
    PageControl->setTabVisible(1, PorCarregamento);
    EditVolume->setVisible(!PorCarregamento);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("Label_EditVolume")))
        l->setVisible(!PorCarregamento);
    if (QWidget* g = findChild<QWidget*>(QStringLiteral("GroupBoxDocumento")))
        if (auto* b = qobject_cast<QGroupBox*>(g))
            b->setTitle(PorCarregamento ? QStringLiteral("Carregamento") : QStringLiteral("Pedido"));
    connect(GridProdutos, &QTableWidget::currentCellChanged, this, [this] { MostrarItens(); });
    // The loaded quantity is the one editable column of the items; a value above the attended one is refused.
    connect(GridItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // itemChanged is also emitted when code sets a cell, so without the flag filling the grid
        // would be handled as typing.
        if (m_preenchendo || item->column() != 4)
            return;
        // The grid shows only part of Analise.Itens, so the row number is not the index;
        // MostrarItens stores the real one in this cell.
        const int indice = item->data(Qt::UserRole).toInt();
        try {
            AlterarQuantidadeCarga(Analise, indice, ConverterTextoNumero(item->text()));
        } catch (const TRecusaConfCega& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
        m_preenchendo = true;
        // Rewritten from Analise in both cases: a refused value goes back to the previous one and
        // an accepted one gets the standard format. The flag around it keeps this setText from
        // entering the handler again.
        item->setText(Qtde(Analise.Itens[indice].AtendidaCarga));
        m_preenchendo = false;
    });
    // Here the grid row is the index in Analise.Volumes, so the two must stay in the same order.
    // Text that is not a whole number is stored as 0.
    connect(GridVolumes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_preenchendo && item->column() == 1 && item->row() < Analise.Volumes.size())
            Analise.Volumes[item->row()].Volume = item->text().toInt();
    });
    Carregar(0, 0);
}

void TFormConfCega::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormConfCega::Carregar(int Checagem, int Empresa)
{
    // Starts from an empty analysis, so code 0 clears the screen and nothing of the previous check
    // remains.
    Analise = {};
    if (Checagem > 0) {
        Analise = CarregarAnaliseConfCega(dbkuo(), Checagem, Empresa);
        RatearItens(Analise);
    }
    const TConfCega& c = Analise.Conf;
    const bool tem = c.Codigo > 0;
    // Also runs with code 0 when nothing is loaded; the result is then ignored, because each use
    // below tests "tem" first.
    const QVariantList cc = AbrirConsultaValor(QStringLiteral("select ccdata, ccsta, (select pardes from par where "
                                                              "parcod = ccfunparcod) from confcega where cccod = :0 and "
                                                              "ccempparcod = :1"),
                                               QVariantList{c.Codigo, c.Empresa})
                                .toList();
    EditCodigo->setText(tem ? QString::number(c.Codigo) : QString());
    EditData->setText(tem ? cc.value(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    EditStatus->setText(tem ? cc.value(1).toString() : QString());
    EditFuncionario->setText(tem ? cc.value(2).toString() : QString());
    // The names of the columns depend on the kind, which is why each read below chooses between a
    // load's and an order's key. An empty map leaves those fields blank.
    const QVariantMap h = ModeloConfCega::ObterCabecalho(dbkuo(), c);
    EditDocumento->setText(tem ? QString::number(c.Documento()) : QString());
    EditDocData->setText(h.isEmpty() ? QString()
                                     : h.value(c.PorCarregamento ? "carcadhorario" : "pvcadhorario")
                                           .toDateTime()
                                           .toString(QStringLiteral("dd/MM/yyyy")));
    EditDocValor->setText(h.isEmpty() ? QString()
                                      : FormatFloat(QStringLiteral("#,##0.00"),
                                                    h.value(c.PorCarregamento ? "valorate" : "pvvltotalate").toDouble()));
    EditDocSta->setText(h.value(c.PorCarregamento ? "carsta" : "pvsta").toString());
    EditVolume->clear();

    // Covers both grids, since placing the volume cells would otherwise call the handler that
    // writes to Analise.Volumes.
    m_preenchendo = true;
    GridProdutos->setRowCount(int(Analise.Produtos.size()));
    for (int l = 0; l < Analise.Produtos.size(); ++l) {
        const TProdutoAnalise& p = Analise.Produtos[l];
        // A product with no count shows a blank, which keeps it distinct from one counted as 0.
        const QStringList v{p.CodigoBarras,       QString::number(p.Produto), p.Descricao, p.DescricaoEmbalagem,
                            p.Separada.isNull() ? QString() : Qtde(p.Contada()), Qtde(p.Romaneio)};
        for (int k = 0; k < v.size(); ++k) {
            QTableWidgetItem* i = Celula(v[k]);
            if (p.Diferente)
                i->setForeground(Qt::red);
            GridProdutos->setItem(l, k, i);
        }
    }
    GridVolumes->setRowCount(int(Analise.Volumes.size()));
    for (int l = 0; l < Analise.Volumes.size(); ++l) {
        GridVolumes->setItem(l, 0, Celula(QString::number(Analise.Volumes[l].Pedido)));
        GridVolumes->setItem(l, 1, Celula(QStringLiteral("0"), true));
    }
    m_preenchendo = false;
    if (!Analise.Produtos.isEmpty())
        GridProdutos->setCurrentCell(0, 0);
    // Called directly because an empty product grid, or a current cell that did not move, emits no
    // signal, and the lower grid would keep its old rows.
    MostrarItens();
    // Searching is open only while no check is loaded, and releasing only while one is.
    tbBuscar->setEnabled(!tem);
    tbLiberar->setEnabled(tem);
}

void TFormConfCega::MostrarItens()
{
    // The current row is -1 when nothing is selected; the range test below then leaves the grid
    // empty.
    const int l = GridProdutos->currentRow();
    m_preenchendo = true;
    GridItens->setRowCount(0);
    if (l >= 0 && l < Analise.Produtos.size()) {
        const TProdutoAnalise& p = Analise.Produtos[l];
        for (int i = 0; i < Analise.Itens.size(); ++i) {
            const TItemAnalise& item = Analise.Itens[i];
            if (item.Produto != p.Produto || item.Embalagem != p.Embalagem)
                continue;
            const int r = GridItens->rowCount();
            GridItens->insertRow(r);
            GridItens->setItem(r, 0, Celula(QString::number(item.Pedido)));
            GridItens->setItem(r, 1, Celula(item.Status));
            GridItens->setItem(r, 2, Celula(Qtde(item.Pedida)));
            GridItens->setItem(r, 3, Celula(Qtde(item.Atendida)));
            QTableWidgetItem* carga = Celula(Qtde(item.AtendidaCarga), true);
            // Keeps the index in Analise.Itens for the edit handler. If items 1 and 4 match the
            // product, they appear in rows 0 and 1 but carry 1 and 4.
            carga->setData(Qt::UserRole, i);
            GridItens->setItem(r, 4, carga);
        }
    }
    m_preenchendo = false;
}

void TFormConfCega::tbBuscarClick()
{
    // These two fields are never shown; they only receive the code and company of the chosen row.
    QLineEdit codigo, empresa;
    if (!MostrarPesquisa(nullptr, {&codigo, &empresa}, {}, BuscaAnaliseConfCega(PorCarregamento), false, true, true) ||
        codigo.text().toInt() <= 0)
        return;
    try {
        Carregar(codigo.text().toInt(), empresa.text().toInt());
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConfCega::tbLiberarClick()
{
    // Copied to a local because Carregar(0, 0) resets Analise before the final message needs the
    // kind.
    const bool carga = Analise.Conf.PorCarregamento;
    try {
        // Runs before the confirmation, so the user is not asked to approve something that would
        // be refused.
        ValidarLiberacao(Analise, EditVolume->text());
    } catch (const TRecusaLiberacao& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Leads the user to the cause: the volumes tab for a load, the volume field for an order,
        // or otherwise the product row named by the refusal, if there is one.
        if (e.Campo == QLatin1String("volume")) {
            if (carga)
                PageControl->setCurrentIndex(1);
            else
                EditVolume->setFocus();
        } else if (e.Linha >= 0) {
            GridProdutos->setCurrentCell(e.Linha, 0);
        }
        return;
    }
    // Any answer other than mrYes leaves without writing, and the loaded check stays on screen.
    if (ConfirmarAcaoSenha(QStringLiteral("Tem certeza que deseja liberar essa conferência?")) != mrYes)
        return;
    try {
        if (carga)
            ModeloConfCega::LiberarCarregamento(dbkuo(), Analise, Analise.Volumes, Sessao().Usuario);
        else
            ModeloConfCega::LiberarPedido(dbkuo(), Analise, EditVolume->text(), Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem((carga ? QStringLiteral("Problema ao liberar Carregamento. ")
                               : QStringLiteral("Problema ao liberar Pedido. ")) +
                            QString::fromUtf8(e.what()),
                        tmAdvertencia);
        // After a failed write the button stays off until a check is loaded again, so the same
        // analysis is not submitted twice.
        tbLiberar->setEnabled(false);
        return;
    }
    Carregar(0, 0);
    // Has to follow Carregar(0, 0), which turns the search on when no check is loaded. After a
    // release both buttons are therefore off.
    tbBuscar->setEnabled(false);
    MostrarMensagem(carga ? QStringLiteral("Carregamento Liberado com sucesso.")
                          : QStringLiteral("Pedido Liberado com sucesso."),
                    tmInformacao);
}

void TFormConfCega::tbSairClick() { close(); }

} // namespace tavoren
