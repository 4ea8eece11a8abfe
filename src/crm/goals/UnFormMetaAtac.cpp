/*
 * Edits a wholesale goal whose shape, m_formato, selects the group and item queries and the kinds
 * that are saved. Carregar reads the header, takes the shape from a stored goal and reopens the
 * queries; scrolling a group filters the items, and scrolling an item reopens the indicators in
 * QRel. Edits wait in the item cache and the widgets until tbGravarClick passes them to
 * GravarMetaAtac and reloads. Callers that start an edit set m_editando after Carregar, which
 * clears it.
 */
#include "UnFormMetaAtac.h"

#include "UnMetaAtac.h"
#include "UnTiposMeta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// Only these three amounts decide whether a row counts as having a target.
const char* const kAlvos[] = {"metaiobjvl", "metaiobjpospro", "metaiobjposcli"};
// Each target has a type, an amount and a prize. These nine are the columns that can be edited,
// repeated and copied.
const char* const kColunasAlvo[] = {"metaiobjvltipo", "metaiobjvl", "metaiobjvlpremio",
                                    "metaiobjposprotipo", "metaiobjpospro", "metaiobjpospropremio",
                                    "metaiobjposclitipo", "metaiobjposcli", "metaiobjposclipremio"};

// Reads the current row; the order of the values must follow the members of TItemMetaAtac.
TItemMetaAtac itemAtual(TDataSet& d)
{
    return {d[u"grupocod"].AsInteger(),
            d[u"itemcod"].AsInteger(),
            d[u"metaiobjvltipo"].AsString(),
            d[u"metaiobjvl"].AsFloat(),
            d[u"metaiobjvlpremio"].AsFloat(),
            d[u"metaiobjposprotipo"].AsString(),
            d[u"metaiobjpospro"].AsFloat(),
            d[u"metaiobjpospropremio"].AsFloat(),
            d[u"metaiobjposclitipo"].AsString(),
            d[u"metaiobjposcli"].AsFloat(),
            d[u"metaiobjposclipremio"].AsFloat()};
}

bool colunaAlvo(const QString& c)
{
    for (const char* a : kColunasAlvo)
        if (c == QLatin1String(a))
            return true;
    return false;
}

} // namespace

TFormMetaAtac::TFormMetaAtac(QWidget* parent)
    : TFormBase(parent), DsGrupo(&QGrupo, false), DsItem(&QItem, true), DsRel(&QRel, false)
{
    QGrupo.Name = QStringLiteral("QGrupo");
    QItem.Name = QStringLiteral("QItem");
    QRel.Name = QStringLiteral("QRel");
    QItem.SetCachedUpdates(true);
    std::vector<TFieldDef> campos{TFieldDef("grupocod").ReadOnly(), TFieldDef("itemcod").ReadOnly(),
                                  TFieldDef("itemdes").ReadOnly(), TFieldDef("metaigrupocod")};
    for (const char* c : kColunasAlvo) {
        TFieldDef d(c);
        // The column type follows from the name's ending: metaiobjvltipo becomes a one-character
        // string, metaiobjvlpremio a number with two decimals. A new column in the list has to
        // keep to this.
        if (QByteArray(c).endsWith("tipo"))
            d.DataType(TFieldType::ftString).Size(1);
        else
            d.DataType(TFieldType::ftFloat).Format(QStringLiteral("#,##0.00"));
        campos.push_back(d);
    }
    QItem.SetFieldDefs(campos);
    QRel.DeclararDinheiro({QStringLiteral("fat_vl_atual"), QStringLiteral("fat_vl"), QStringLiteral("vl_meta"),
                           QStringLiteral("tk_med"), QStringLiteral("med_trim")});
    Componentes.Construir(AreaCliente(), DeclaracaoFormMetaAtac(),
                          {{"grupos", &DsGrupo}, {"itens", &DsItem}, {"rel", &DsRel}});
    // The item query fixes the set of rows, so the grid may neither add nor remove any.
    QItem.BeforeInsert = [](TDataSet&) { Abort(); };
    QItem.BeforeDelete = [](TDataSet&) { Abort(); };
    // Amounts of zero or less become null, and a prize or a type on its own does not mark the row
    // as filled. Types are normalised, so " v" is stored as "V".
    QItem.BeforePost = [this](TDataSet& d) {
        bool algum = false;
        for (const char* c : kAlvos) {
            if (d[c].AsFloat() <= 0)
                d[c].Clear();
            else
                algum = true;
        }
        for (const char* c : {"metaiobjvltipo", "metaiobjposprotipo", "metaiobjposclitipo"})
            d[c].SetValue(d[c].AsString().trimmed().toUpper());
        d[u"metaigrupocod"].SetValue(algum ? QGrupo[u"grupocod"].AsInteger() : 0);
    };
    QItem.AfterScroll = [this](TDataSet&) { AbrirIndicadores(); };
    QGrupo.AfterScroll = [this](TDataSet& d) {
        if (!QItem.Active())
            return;
        // The edited row is posted while it is still visible; the new filter may hide it.
        if (QItem.IsEditing())
            QItem.Post();
        QItem.SetFilter(d.Active() && !d.IsEmpty() ? QStringLiteral("grupocod = ") + d[u"grupocod"].AsString()
                                                   : QString());
        QItem.SetFiltered(d.Active() && !d.IsEmpty());
        // The filter has changed the item shown, so the indicators are opened again for it.
        AbrirIndicadores();
    };
    QRel.SetSQL(SQLIndicadoresMetaAtac());
    TEventosControle::De(EditNumeroDias)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    connect(DataFim, &QDateEdit::dateChanged, this, [this] { DataFimChange(); });
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores "
                                                     "( somente os não informados)"));
    // Comes last because it needs the built components, the field definitions and the indicators'
    // SQL.
    Carregar(0);
}

TFormMetaAtac::~TFormMetaAtac() = default;

void TFormMetaAtac::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

// A valid Hoje replaces the server's date as the reference day for the indicators.
QDate TFormMetaAtac::hoje() const
{
    return Hoje.isValid() ? Hoje : ObterDataHoraServidor().date();
}

void TFormMetaAtac::abrirItens(bool Novos)
{
    QRel.Close();
    QItem.Close();
    QGrupo.Close();
    // Pending changes belong to the goal being left and must not reach the next one. The old group
    // filter goes too, as the new shape may have other groups; the group scroll sets it again.
    QItem.CancelUpdates();
    QItem.SetFiltered(false);
    QItem.SetSQL(SQLItensMetaAtac(m_formato, Novos));
    QGrupo.SetSQL(SQLGruposMetaAtac(m_formato));
    // The items open first, since the group scroll handler does nothing while they are closed.
    QItem.Open(QVariantList{m_codigo, ObterCodigoEmpresa()});
    // Only shape 0 hands the company to the group query; the others pass a null value.
    QGrupo.Open(m_formato == 0 ? QVariant(ObterCodigoEmpresa()) : QVariant());
}

void TFormMetaAtac::Carregar(int Codigo)
{
    m_codigo = Codigo;
    m_editando = false;
    const QVariantList m =
        AbrirConsultaValor(QStringLiteral("select metades, metasta, metadtini, metadtfim, metanumdia, metatipopremio, "
                                          "metavlpremio, metaitem from meta where metacod = :0"),
                           Codigo)
            .toList();
    // A stored goal imposes its own shape. For code 0, or an item kind with no shape (a negative
    // result), the current one stays, so callers choose m_formato before loading an empty goal.
    if (Codigo > 0 && FormatoDoItem(m.value(7).toString()) >= 0)
        m_formato = FormatoDoItem(m.value(7).toString());
    cbTipo->setCurrentIndex(m_formato);
    EditDescricao->setText(m.value(0).toString());
    CheckAtiva->setChecked(m.value(1).toString() == u"A");
    const QDate h = ObterDataHoraServidor().date();
    const QSignalBlocker b(DataFim);
    DataIni->setDate(Codigo > 0 ? m.value(2).toDate() : h);
    DataFim->setDate(Codigo > 0 ? m.value(3).toDate() : h);
    EditNumeroDias->setText(Codigo > 0 ? m.value(4).toString() : QString());
    ComboTipoPremio->setCurrentIndex(m.value(5).toString() == u"V" ? 1 : 0);
    // The prize value has no widget among those filled here; it is kept in a member so that saving
    // writes back what was read.
    m_valorPremio = m.value(6).toDouble();
    PanelCodigo->setText(Codigo > 0 ? QStringLiteral(" Código => ") + QString::number(Codigo) : QString());
    abrirItens(Codigo <= 0);
    atualizarEstado();
}

// QRel is closed first, so an empty list or a row under edit shows no indicators rather than those
// of the previous item.
void TFormMetaAtac::AbrirIndicadores()
{
    QRel.Close();
    if (!QItem.Active() || QItem.IsEmpty() || QItem.IsEditing())
        return;
    const TFiltroIndicadores f =
        FiltroIndicadoresItem(m_formato, QItem[u"grupocod"].AsInteger(), QItem[u"itemcod"].AsInteger(),
                              Sessao().Empresa, DataIni->date(), DataFim->date(), hoje());
    // The grid is disabled while the query runs. A failure is caught and shown, so control still
    // reaches the line that enables the grid again.
    DBGridItem->setEnabled(false);
    try {
        QRel.Open(ValoresIndicadores(f));
    } catch (const std::exception& e) {
        QRel.Close();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    DBGridItem->setEnabled(true);
}

void TFormMetaAtac::atualizarEstado()
{
    tbNovo->setEnabled(!m_editando);
    tbAlterar->setEnabled(!m_editando && m_codigo > 0);
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(!m_editando && m_codigo > 0);
    tbBuscar->setEnabled(!m_editando);
    tbCopiar->setEnabled(!m_editando && m_codigo > 0);
    // Changing the shape reloads an empty goal, which would discard an edit in progress.
    cbTipo->setEnabled(!m_editando);
    for (QWidget* w : std::initializer_list<QWidget*>{EditDescricao, EditNumeroDias, DataIni, DataFim, CheckAtiva,
                                                      ComboTipoPremio})
        w->setEnabled(m_editando);
    DBGridItem->SetReadOnly(!m_editando);
    // Opening the grid for editing is not enough: each column outside the nine target columns is
    // kept read-only on its own.
    for (int i = 0; i < DBGridItem->ColumnCount(); ++i)
        DBGridItem->Columns(i)->SetReadOnly(!m_editando || !colunaAlvo(DBGridItem->Columns(i)->FieldName));
    StatusBar1->DefinirTextoPainel(1, !m_editando   ? QStringLiteral("Consultando")
                                      : m_codigo > 0 ? QStringLiteral("Alterando")
                                                     : QStringLiteral("Incluindo"));
}

void TFormMetaAtac::cbTipoChange()
{
    if (m_editando)
        return;
    // The goal on screen belongs to the former shape, so an empty one of the chosen shape replaces
    // it.
    m_formato = cbTipo->currentIndex();
    Carregar(0);
}

void TFormMetaAtac::DataFimChange()
{
    // Counts the days between the dates, without the first: 1 to 30 June gives 29. An end before
    // the start gives 0.
    if (m_editando)
        EditNumeroDias->setText(QString::number(std::max<qint64>(0, DataIni->date().daysTo(DataFim->date()))));
}

void TFormMetaAtac::tbNovoClick()
{
    m_formato = cbTipo->currentIndex();
    Carregar(0);
    m_editando = true;
    const QDate h = ObterDataHoraServidor().date();
    // Proposes the month so far: on 15 March, from 1 to 15 March, 14 days.
    DataIni->setDate(QDate(h.year(), h.month(), 1));
    DataFim->setDate(h);
    // Called directly because Carregar already set the end date to today, and setting the same
    // date again emits no change signal.
    DataFimChange();
    CheckAtiva->setChecked(true);
    atualizarEstado();
    EditDescricao->setFocus();
}

void TFormMetaAtac::tbAlterarClick()
{
    if (m_codigo <= 0)
        return;
    m_editando = true;
    atualizarEstado();
}

bool TFormMetaAtac::tbGravarClick()
{
    if (!m_editando)
        return true;
    try {
        // Brings the value still being typed into the row, through the post handler, before
        // anything is read.
        if (QItem.IsEditing())
            QItem.Post();
        if (QItem.Active() && !QItem.IsEmpty())
            ValidarValoresItemAtac(itemAtual(QItem));
        TMeta m;
        m.Codigo = m_codigo;
        m.Descricao = EditDescricao->text().trimmed();
        m.Ativa = CheckAtiva->isChecked();
        m.Inicio = DataIni->date();
        m.Fim = DataFim->date();
        m.NumeroDias = EditNumeroDias->text().toInt();
        m.TipoGrupo = TipoGrupoFormato(m_formato);
        m.TipoItem = TipoItemFormato(m_formato);
        m.TipoPremio = ComboTipoPremio->currentIndex() == 1 ? QStringLiteral("V") : QStringLiteral("P");
        m.ValorPremio = m_valorPremio;
        // Equal dates pass, so a goal may last a single day.
        if (m.Fim < m.Inicio)
            throw EMeta(kDataInicioFim);
        if (m.Descricao.isEmpty()) {
            MostrarMensagem(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""), tmAdvertencia);
            EditDescricao->setFocus();
            return false;
        }
        QList<TItemMetaAtac> itens;
        QItem.VisitarRegistros([&](bool) { itens << itemAtual(QItem); });
        // Commit and reload come only after the write has returned; an exception leaves the cache
        // and edit mode as they were, ready for another attempt.
        const int codigo = GravarMetaAtac(dbkuo(), m, itens, Sessao().Usuario);
        QItem.CommitUpdates();
        Carregar(codigo);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

void TFormMetaAtac::tbExcluirClick()
{
    if (m_codigo <= 0 || MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa meta?"), tmConfirmacao) != 6)
        return;
    try {
        ExcluirMeta(dbkuo(), m_codigo);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    Carregar(0);
}

void TFormMetaAtac::tbBuscarClick()
{
    auto* l = EditCodigo->findChild<TCriadorLookup*>();
    if (l && l->Pesquisar(tbBuscar) && EditCodigo->text().toInt() > 0)
        Carregar(EditCodigo->text().toInt());
}

void TFormMetaAtac::tbCopiarClick()
{
    if (m_editando || m_codigo <= 0)
        return;
    // The header is read from the widgets now, because loading code 0 overwrites them. The shape
    // is kept by that load, so the copy has the same one as its source.
    const int origem = m_codigo;
    const QString descricao = EditDescricao->text();
    const QDate ini = DataIni->date(), fim = DataFim->date();
    const QString dias = EditNumeroDias->text();
    const int premio = ComboTipoPremio->currentIndex();
    // A new goal with the source's header and, on the rows of its shape, the source's targets: stored by "Gravar".
    Carregar(0);
    m_editando = true;
    // The copy is told from its source by its name, and starts active whatever the source's status.
    EditDescricao->setText(descricao + QStringLiteral(" - CÓPIA"));
    {
        // The day count is the source's own, not one derived from the dates: a goal from 1 to 30
        // June stored with 22 days is copied with 22, not 29.
        const QSignalBlocker b(DataFim);
        DataIni->setDate(ini);
        DataFim->setDate(fim);
    }
    EditNumeroDias->setText(dias);
    CheckAtiva->setChecked(true);
    ComboTipoPremio->setCurrentIndex(premio);
    // Loading the empty goal reset the prize value, so it is read again from the source.
    m_valorPremio = AbrirConsultaValor(QStringLiteral("select metavlpremio from meta where metacod = :0"), origem).toDouble();
    TQuery fonte(QStringLiteral("select * from metai where metaimetacod = :0"));
    fonte.Open(origem);
    const bool filtrado = QItem.Filtered();
    // Locate has to find rows of other groups, which the filter would hide.
    QItem.SetFiltered(false);
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        // Each item to the row of its own group (shape 0: the company's one group).
        const QVariantList chave{m_formato == 0 ? QVariant(ObterCodigoEmpresa()) : fonte[u"metaigrupocod"].Value(),
                                 fonte[u"metaiitemcod"].Value()};
        // A source item that no longer has a row in the current list is left out of the copy.
        if (!QItem.Locate(QStringLiteral("grupocod;itemcod"), chave))
            continue;
        QItem.Edit();
        for (const char* c : kColunasAlvo)
            QItem[c].SetValue(fonte[c].Value());
        QItem.Post();
    }
    QItem.SetFiltered(filtrado);
    QItem.First();
    atualizarEstado();
}

void TFormMetaAtac::RepetirValores(bool Sobrescrever)
{
    if (!m_editando || !QItem.Active() || QItem.IsEmpty())
        return;
    const TField* selecionado = DBGridItem->SelectedField();
    const QString coluna = selecionado ? selecionado->FieldName() : QString();
    // The confirmation is asked only when a target column is selected; on other columns the key
    // does nothing.
    if (!colunaAlvo(coluna)
        || MostrarMensagem(QStringLiteral("Tem certeza que deseja repetir os valores desse registro para os demais?"),
                           tmConfirmacao) != 6)
        return;
    try {
        // The source row is posted first, so the value copied is the one the post handler left.
        if (QItem.IsEditing())
            QItem.Post();
        const QVariant x = QItem[coluna].Value();
        // The loop moves the cursor, so the user's row is remembered and restored afterwards.
        const TBookmark b = QItem.GetBookmark();
        QItem.DisableControls();
        for (QItem.First(); !QItem.Eof(); QItem.Next()) {
            // F8 leaves rows already marked with a group alone.
            if (!Sobrescrever && QItem[u"metaigrupocod"].AsInteger() >= 1)
                continue;
            QItem.Edit();
            if (coluna != u"metaiobjvl")
                QItem[u"metaiobjvl"].Clear();
            QItem[coluna].SetValue(x);
            QItem.Post();
        }
        QItem.GotoBookmark(b);
        QItem.EnableControls();
    } catch (const std::exception& e) {
        // The exception may come from the first post, before the controls were disabled, so their
        // state is checked before they are enabled.
        if (QItem.ControlsDisabled())
            QItem.EnableControls();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormMetaAtac::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F7 || Key == Qt::Key_F8) {
        RepetirValores(Key == Qt::Key_F7);
        Key = 0;
        return;
    }
    if (Key == Qt::Key_Escape && m_editando) {
        // Consumed even when the user chooses to continue, so that Escape does not go on to the
        // base form.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6) {
            // The cache is dropped before the stored goal is read again; a new goal or a copy has
            // code 0 and gives way to an empty screen.
            QItem.CancelUpdates();
            Carregar(m_codigo);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
