/*
 * Lists orders by a filter and changes carrier, freight and delivery date on many of them before
 * one save. tbSelecionarClick turns the filter controls into SQL with bound values and opens
 * QPedidos; tbAlterarClick then unlocks the editable columns through DefinirModoEdicao. Edits
 * gather in the cached set until tbGravarClick collects the modified rows and hands them to
 * GravarTransportePedidos. Modo holds the current mode, and the key handling and the first display
 * depend on it.
 */
#include "UnFormTranspPedido.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QToolButton>

namespace tavoren {

namespace {

// Read in two places: AfterOpen unlocks these fields in the data set, and DefinirModoEdicao
// unlocks the grid columns of the same name. A column added here is saved only if tbGravarClick
// also puts it in TTransportePedido.
const char* const kEditaveis[] = {"pvtranspparcod", "pvvlfreteentrega", "pvdtentrega"};

} // namespace

TFormTranspPedido::TFormTranspPedido(QWidget* parent) : TFormBase(parent), DsPedidos(&QPedidos, true)
{
    QPedidos.Name = QStringLiteral("QPedidos");
    QPedidos.SetCachedUpdates(true);
    QPedidos.DeclararDinheiro({"pvvltotal", "pvvlfreteentrega"});
    QPedidos.BeforeInsert = [](TDataSet&) { Abort(); };
    QPedidos.BeforeDelete = [](TDataSet&) { Abort(); };
    // Runs at each opening, since tbSelecionarClick replaces the SQL and opens the set again.
    // Every field is locked first and the few exceptions are unlocked after; the reverse order
    // would lock them again.
    QPedidos.AfterOpen = [this](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i).SetReadOnly(true);
        for (const char* c : kEditaveis)
            d[c].SetReadOnly(false);
        d[u"transpdes"].SetReadOnly(false); // filled by the carrier's lookup; its column stays read-only
        d[u"pvdtentrega"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // Must come before the code below, which uses the list, grid, check box and date pointers that
    // this call fills.
    Componentes.Construir(AreaCliente(), DeclaracaoFormTranspPedido(), {{"pv", &DsPedidos}});
    setWindowTitle(QStringLiteral("Transporte de Pedidos"));
    for (const char* s : {"AP  - Aceito Pendente", "AA  - Aceito Aprovado", "MP - Mapeado", "MT - Montado",
                          "FT  - Faturado"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(s), ListaStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    LookupGrade = new TCriadorLookupGrid(DBGridPedidos);
    // The column is found by field name, so the grid's columns can be reordered without touching
    // this loop. Choosing a carrier also fills transpdes, which is why AfterOpen leaves that field
    // writable.
    for (int i = 0; i < DBGridPedidos->ColumnCount(); ++i)
        if (DBGridPedidos->Columns(i)->FieldName == u"pvtranspparcod")
            LookupGrade->AdicionarColuna(DBGridPedidos->Columns(i), {}, Lookups::TransportadoraRazao)->CamposAlvo = {
                QStringLiteral("transpdes")};
    CheckMarcar->setChecked(true);
    // Called directly because setChecked does not emit clicked(), so the list would otherwise stay
    // unticked.
    CheckMarcarClick();
    const QDate hoje = QDate::currentDate();
    DTPInicio->setDate(hoje);
    DTPFim->setDate(hoje);
    DefinirModoEdicao(false);
}

TFormTranspPedido::~TFormTranspPedido() = default;

void TFormTranspPedido::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    DefinirModoEdicao(Modo == 0);
}

void TFormTranspPedido::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // In alteration mode Escape asks before returning to browse mode. Whatever the answer, the key
    // does not go on to TratarTeclasFormulario.
    if (Key == Qt::Key_Escape && Modo == 0) {
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja desistir da operação?"), tmConfirmacao) == mrYes) {
            if (QPedidos.IsEditing())
                QPedidos.Post();
            DefinirModoEdicao(false);
        }
        return;
    }
    TratarTeclasFormulario(nullptr, Key, Shift, this, nullptr);
}

void TFormTranspPedido::CheckMarcarClick()
{
    const Qt::CheckState estado = CheckMarcar->isChecked() ? Qt::Checked : Qt::Unchecked;
    // The bound stops one short of the end, so the last status keeps its own tick: with five
    // items, i runs from 0 to 3 and "Faturado" is ticked only by hand.
    for (int i = 0; i + 1 < ListaStatus->count(); ++i)
        ListaStatus->item(i)->setCheckState(estado);
}

QStringList TFormTranspPedido::MontarFiltroStatus() const
{
    QStringList r;
    for (int i = 0; i < ListaStatus->count(); ++i)
        if (ListaStatus->item(i)->checkState() == Qt::Checked)
            r << CodigoStatusPedido(ListaStatus->item(i)->text());
    return r;
}

TFiltroTranspPedido TFormTranspPedido::Filtro() const
{
    TFiltroTranspPedido f;
    f.QualquerData = CheckQualquerData->isChecked();
    f.TipoData = ComboTipoData->currentIndex();
    f.Inicio = DTPInicio->date();
    f.Fim = DTPFim->date();
    // An empty or non-numeric text becomes 0.
    f.Transportadora = EditTransp->text().trimmed().toInt();
    f.Entrega = ComboEntrega->currentIndex();
    f.Status = MontarFiltroStatus();
    return f;
}

void TFormTranspPedido::DefinirModoEdicao(bool Edicao)
{
    // The numbers run opposite to the flag: editing is 0 and browsing is 1.
    Modo = Edicao ? 0 : 1;
    const QColor cor = QApplication::palette().color(Edicao ? QPalette::Base : QPalette::ToolTipBase);
    for (int i = 0; i < DBGridPedidos->ColumnCount(); ++i) {
        TColumn* c = DBGridPedidos->Columns(i);
        bool editavel = false;
        for (const char* e : kEditaveis)
            editavel = editavel || c->FieldName == QLatin1String(e);
        // Both conditions are needed, so transpdes stays locked in the grid even while its field
        // is writable for the lookup.
        c->SetReadOnly(!(Edicao && editavel));
        if (editavel)
            c->SetColor(cor);
    }
    const bool ha = QPedidos.Active() && !QPedidos.IsEmpty();
    tbAlterar->setEnabled(!Edicao && ha);
    tbGravar->setEnabled(Edicao);
    tbSelecionar->setEnabled(!Edicao);
    tbSair->setEnabled(!Edicao);
}

void TFormTranspPedido::tbSelecionarClick()
{
    try {
        QVariantList valores;
        // The call fills valores along with the SQL text, so both must come from the same call for
        // the placeholders to match.
        const QString sql = SQLPedidosTransporte(Filtro(), valores);
        QPedidos.Close();
        QPedidos.SetSQL(sql);
        QPedidos.Open(valores);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Also runs after an error, so a failed selection ends in browse mode and tbAlterar is enabled
    // only if rows are present.
    DefinirModoEdicao(false);
}

void TFormTranspPedido::tbAlterarClick()
{
    if (QPedidos.Active() && !QPedidos.IsEmpty())
        DefinirModoEdicao(true);
}

void TFormTranspPedido::tbGravarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar as alterações realizadas?"), tmConfirmacao)
        != mrYes)
        return;
    try {
        // Posts the row still being typed, so that its changes are seen by the visit below.
        if (QPedidos.IsEditing())
            QPedidos.Post();
        QList<TTransportePedido> pedidos;
        // Only modified rows are sent: with 200 orders listed and 3 changed, the list holds 3. The
        // order code and company identify each one, as the list can span companies.
        QPedidos.VisitarRegistros([&](bool) {
            if (QPedidos.UpdateStatus() != TUpdateStatus::usModified)
                return;
            pedidos << TTransportePedido{QPedidos[u"pvcod"].AsInteger(), QPedidos[u"pvempparcod"].AsInteger(),
                                         QPedidos[u"pvtranspparcod"].Value(), QPedidos[u"pvvlfreteentrega"].Value(),
                                         QPedidos[u"pvdtentrega"].Value()};
        });
        GravarTransportePedidos(pedidos);
        QPedidos.CommitUpdates();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Leaves the form in alteration mode after a failed write, with CommitUpdates not reached,
        // so the user can correct the values and save again.
        return;
    }
    MostrarMensagem(QStringLiteral("Alterações gravadas com sucesso"), tmInformacao);
    DefinirModoEdicao(false);
}

void TFormTranspPedido::tbSairClick()
{
    close();
}

} // namespace tavoren
