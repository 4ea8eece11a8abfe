/*
 * Runs the typing of a stock count: it lists products, lets one user fill in quantities and hands
 * them to the count's service. The screen is either idle (1) or entering (0), and
 * AtualizarModoTela switches buttons, filters and grid together. tbNovoClick takes a count number,
 * remembers it in m_numeroTomado and loads the grid through CarregarProdutos. From there the
 * number is given up by Gravar on success, or by Liberar when the user abandons or closes.
 * Printing and the listing without an open count use the same query but take no number.
 */
#include "UnContagemEst.h"
#include "UnHoneyWell.h"
#include "UnCtrlContagemEst.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

namespace {

// %1 is the quantity column and %2 the kind of join to the count's items; :0 is the count and :1
// the company. The lateral subquery takes the "P" packaging with the lowest code, so several
// packagings do not multiply a product, and its left join keeps products that have none. The
// count's id is tested in the join condition, not in the where, so that with a left join products
// outside the count stay listed with a null qtde.
const char* const kProdutos =
    "select distinct e.estprocod, u.uvecod, p.prodes, u.uvedes, u.uvecodbar, p.proref, cast(%1 as numeric(14,4)) as "
    "qtde, e.estqtde, coalesce(e.estqtderes, 0) + coalesce(e.estqtdebloq, 0) + coalesce(e.estqtdepend, 0) as "
    "qtdes_usadas from est e join pro p on p.procod = e.estprocod left join lateral (select uvecod, uvedes, uvecodbar "
    "from uve where uveprocod = p.procod and uvetipo = 'P' order by uvecod limit 1) u on true %2 itens_inventario i on "
    "i.i_proid = e.estprocod and i.i_inv_id = :0 where e.estempparcod = :1 and coalesce(e.estforalinha, 'N') <> 'S'";

} // namespace

// The grid edits on typing (its read-only mode 1 keeps the idle screen from it): without it no count could be typed.
TFrmContagemEst::TFrmContagemEst(QWidget* parent) : TFormBase(parent), DsEst(&QueryEst)
{
    DefinirAjudaF1(this, 108);
    setObjectName(QStringLiteral("FrmContagemEst"));
    QueryEst.Name = QStringLiteral("QueryEst");
    // Never written back as such: the save hands the quantities to the count's service.
    QueryEst.SetCachedUpdates(true);
    // The rows are exactly what the query listed; the grid may neither add nor remove one.
    QueryEst.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryEst.BeforeDelete = [](TDataSet&) { Abort(); };
    QueryEst.AfterOpen = [](TDataSet& d) {
        for (const char* c : {"qtde", "estqtde"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.####"));
    };
    // Runs for each row posted. A blank quantity passes as not counted; with 5 units used, 5
    // passes and 3 is refused. Abort raises the EAbort that Gravar catches, so the row stays in
    // edit and nothing is saved.
    QueryEst.BeforePost = [this](TDataSet& d) {
        if (d[u"qtde"].IsNull() || d[u"qtde"].AsFloat() >= d[u"qtdes_usadas"].AsFloat())
            return;
        MostrarMensagem(QStringLiteral("As quantidades das contagens não podem ser menores do que a soma das "
                                       "quantidades reservadas, bloqueadas e pendentes para esse produto.\r\nSoma: %1"
                                       "\r\nContagem: %2")
                            .arg(FloatToStr(d[u"qtdes_usadas"].AsFloat()), FloatToStr(d[u"qtde"].AsFloat())),
                        tmAdvertencia);
        DBGrid1->setFocus();
        Abort();
    };
    // Creates the controls and fills the pointers declared with Em(), so everything below that
    // uses DBGrid1, cbOrdem or the buttons must come after it.
    Componentes.Construir(AreaCliente(), DeclaracaoFrmContagemEst(), {{"est", &DsEst}});
    setWindowTitle(QStringLiteral("Contagem de Estoque"));
    // A click on a column's title finds the first product whose value there starts with the typed text.
    auto* busca = new TGridCustomizado(DBGrid1);
    busca->TituloBusca = QStringLiteral("Busca de Produto");
    busca->MensagemNaoEncontrado = QStringLiteral("Produto não encontrado.");
    busca->PerguntarPeloTitulo = true;
    // Index 1 is the description in the ordens list of CarregarProdutos.
    cbOrdem->setCurrentIndex(1);
    cbCrescente->setChecked(true);
    findChild<QAbstractButton*>(QStringLiteral("rgCondicao_0"))->click();
    // Of the columns only qtde can be typed in; the grid's own read-only state, set by mode, comes
    // on top of this.
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(DBGrid1->Columns(i)->FieldName != QLatin1String("qtde"));
    AtualizarModoTela(1);
}

void TFrmContagemEst::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // The test keeps the login from being appended again each time the form is shown.
    if (!windowTitle().contains(QLatin1String(" - [")))
        setWindowTitle(windowTitle() + QStringLiteral(" - [") + Sessao().Login.toUpper() + QStringLiteral("]"));
}

// Any index other than 1, including -1 for no selection, means count 1.
int TFrmContagemEst::Numero() const { return cbContagem->currentIndex() == 1 ? 2 : 1; }

void TFrmContagemEst::AtualizarModoTela(int Modo)
{
    m_modo = Modo;
    tbNovo->setEnabled(Modo == 1);
    tbImprimir->setEnabled(Modo == 1);
    tbSair->setEnabled(Modo == 1);
    // Besides enabling the button, this is the flag FormKeyDown and FormClose read to know that a
    // count is being entered, so it must change only with the mode.
    tbGravar->setEnabled(Modo == 0);
    Componentes.Habilitar(QStringLiteral("filtros"), Modo == 1);
    DBGrid1->SetReadOnly(Modo == 1);
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Columns(i)->FieldName == QLatin1String("qtde"))
            DBGrid1->Columns(i)->SetColor(Modo == 0 ? QColor(Qt::white) : palette().color(QPalette::Button));
}

void TFrmContagemEst::CarregarProdutos(int Contagem)
{
    TFiltroContagem f = LerFiltroContagem(Componentes);
    f.Listagem = true;
    f.SoDisponiveis = cbDispVen->isChecked();
    QVariantList valores{Contagem, Sessao().Empresa};
    // With a count above 0 the inner join limits the list to that count's products; with 0 every
    // product matching the filters appears and the quantity is null.
    QString sql = QString::fromLatin1(kProdutos)
                      .arg(Numero() == 2 ? QStringLiteral("i.i_qtde2") : QStringLiteral("i.i_qtde1"),
                           Contagem > 0 ? QStringLiteral("join") : QStringLiteral("left join"));
    // Placeholders :0 and :1 are already used, so the filters' numbering starts at 2 and valores
    // must keep the same order.
    sql += CondicoesFiltroContagem(f, 2, valores);
    const int condicao = rgCondicao->property("ItemIndex").toInt();
    if (condicao == 1)
        sql += QStringLiteral(" and e.estqtde > 0");
    else if (condicao == 2)
        sql += QStringLiteral(" and e.estqtde <= 0");
    // Follows the item order of cbOrdem; qBound turns an empty selection (-1) into the product
    // code. These columns must also stay in the select list, because select distinct can only be
    // ordered by what it selects. The product code after them settles ties.
    static const char* const ordens[] = {"e.estprocod", "p.prodes", "p.proref", "e.estqtde"};
    sql += QStringLiteral(" order by %1%2, e.estprocod")
               .arg(QLatin1String(ordens[qBound(0, cbOrdem->currentIndex(), 3)]),
                    cbCrescente->isChecked() ? QString() : QStringLiteral(" desc"));
    TControlesDesligados semGrade(QueryEst);
    QueryEst.Close();
    QueryEst.SetSQL(sql);
    QueryEst.Open(valores);
}

void TFrmContagemEst::tbNovoClick()
{
    const int contagem = ContagemAberta(dbkuo(), Sessao().Empresa);
    if (contagem <= 0) {
        if (MostrarMensagem(QStringLiteral("Não há nenhuma contagem em aberto.\r\nDeseja buscar os produtos apenas para "
                                           "impressão?"),
                            tmConfirmacao) == mrYes)
            CarregarProdutos(0);
        return;
    }
    const int n = Numero();
    // A positive result is the user already holding the number, a negative one means the count is
    // no longer open, and 0 means the number is now ours.
    const int detentor = TomarNumeroContagem(dbkuo(), Sessao().Empresa, n, Sessao().Usuario);
    if (detentor > 0) {
        MostrarMensagem(QStringLiteral("A contagem %1 já está sendo realizada pelo usuário: %2")
                            .arg(n)
                            .arg(DescreverDetentorContagem(dbkuo(), detentor)),
                        tmAdvertencia);
        return;
    }
    if (detentor < 0)
        return; // finalised meanwhile
    // Recorded before loading, so that if the query fails the number can still be released by
    // Escape or on closing.
    m_numeroTomado = n;
    AtualizarModoTela(0);
    CarregarProdutos(contagem);
}

bool TFrmContagemEst::Gravar()
{
    // A cell still being edited is not yet in the row, so it is posted first; otherwise the last
    // quantity typed would be missing from the loop below.
    try {
        if (QueryEst.IsEditing())
            QueryEst.Post();
    } catch (const EAbort&) {
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar este lançamento?"), tmConfirmacao) != mrYes)
        return false;
    QList<TQuantidadeContada> quantidades;
    {
        TControlesDesligados semGrade(QueryEst);
        for (QueryEst.First(); !QueryEst.Eof(); QueryEst.Next()) {
            TQuantidadeContada q;
            q.Produto = QueryEst[u"estprocod"].AsInteger();
            // A null quantity is skipped because reading it as a number would lose the difference
            // between not counted and counted as zero.
            if (!QueryEst[u"qtde"].IsNull())
                q.Quantidade = QueryEst[u"qtde"].AsFloat();
            q.Estoque = QueryEst[u"estqtde"].AsFloat();
            quantidades << q;
        }
        QueryEst.First();
    }
    try {
        GravarContagemDigitada(dbkuo(), Sessao().Empresa, m_numeroTomado ? m_numeroTomado : Numero(),
                               Sessao().Usuario, quantidades);
    } catch (const std::exception& e) {
        // On failure the mode and the held number stay as they are, so the user can correct and
        // save again without losing what was typed.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    QueryEst.CommitUpdates();
    // The save has already released the number, so it is cleared here to keep Liberar from
    // releasing it a second time.
    m_numeroTomado = 0;
    AtualizarModoTela(1);
    return true;
}

void TFrmContagemEst::tbGravarClick() { Gravar(); }

void TFrmContagemEst::Liberar()
{
    // Makes the call harmless when nothing is held, as when FormClose runs after a save or from
    // the idle screen.
    if (m_numeroTomado == 0)
        return;
    LiberarNumeroContagem(dbkuo(), Sessao().Empresa, m_numeroTomado, Sessao().Usuario);
    m_numeroTomado = 0;
}

void TFrmContagemEst::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && tbGravar->isEnabled()) {
        // Zeroed so the key is not handled further as Escape. The first press only undoes the row
        // in edit; a press with no row in edit offers to drop the whole entry.
        Key = 0;
        if (QueryEst.IsEditing()) {
            QueryEst.Cancel();
            return;
        }
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            Liberar();
            QueryEst.Close();
            AtualizarModoTela(1);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFrmContagemEst::FormClose(TCloseAction& Action)
{
    if (tbGravar->isEnabled()) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmConfirmaGravacao);
        // Yes closes only if Gravar succeeds: a refused row, a "no" to its own confirmation or a
        // service error keeps the form open. No goes on to release the number and discard the
        // typed quantities.
        if (r == mrCancel || (r == mrYes && !Gravar())) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    Liberar();
    QueryEst.Close();
    TFormBase::FormClose(Action);
}

void TFrmContagemEst::tbImprimirClick()
{
    // Prints what is on the grid if a list is loaded, including quantities not saved yet;
    // otherwise a list is loaded just for the report and closed again below.
    const bool carregada = QueryEst.Active();
    if (!carregada)
        CarregarProdutos(ContagemAberta(dbkuo(), Sessao().Empresa));
    const QString fornecedor = Componentes.Controle<QLineEdit>(QStringLiteral("EditFornCod"))->text().trimmed();
    const QString parametro =
        fornecedor.toInt() > 0
            ? QStringLiteral("Fornecedor: %1 - %2")
                  .arg(fornecedor, Componentes.Controle<QLineEdit>(QStringLiteral("EditFornDes"))->text())
            : QString();
    {
        TControlesDesligados semGrade(QueryEst);
        DMImpressao().ExecutarProjetoRave(cbImprimeEstoque->isChecked() ? QStringLiteral("ContagemEst.RAV")
                                                                        : QStringLiteral("Contagem.RAV"),
                                          {QStringLiteral("Fornecedor")}, {parametro}, &QueryEst);
    }
    if (!carregada)
        QueryEst.Close();
}

void TFrmContagemEst::tbSairClick() { close(); }

void InstalarTelasContagemEstoque()
{
    // The names are the keys by which the screens are created, so they must match the text used to
    // open them. Each factory call makes a new form.
    RegistrarClasseTela(QStringLiteral("TFrmCtrlContagemEst"), [] { return new TFrmCtrlContagemEst; });
    RegistrarClasseTela(QStringLiteral("TFrmContagemEst"), [] { return new TFrmContagemEst; });
    RegistrarClasseTela(QStringLiteral("TFormHoneyWell"), [] { return new TFormHoneyWell; });
}

} // namespace tavoren
