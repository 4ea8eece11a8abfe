/*
 * Edits one goal: a header held in plain widgets and a grid of items held in a cached data set.
 * Configurar fixes the group and item kinds and builds both queries, then Carregar fills the
 * header and opens them; after that, scrolling the groups filters the items. Typing changes only
 * the widgets and the cache until tbGravarClick collects both and passes them to GravarMeta, then
 * reloads the goal under the code it returns. m_editando and m_codigo decide what is enabled, so
 * atualizarEstado has to follow a change to either.
 */
#include "UnFormMeta.h"

#include "UnTiposMeta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

namespace {

// The columns that count as a target. The post handler, the check on the selected column and the
// clearing before a repeat all go through this list.
const char* const kAlvos[] = {"metaiobjvl", "metaiobjqt", "metaiobjpeso", "metaiobjlitro"};

// Reads a number typed in Brazilian format: "1.234,56" loses its dot, the comma becomes a dot, and
// the result is 1234.56. Empty or unreadable text gives 0.
double numero(const QLineEdit* e)
{
    QString t = e->text().trimmed();
    t.remove(u'.').replace(u',', u'.');
    return t.toDouble();
}

// Reads the row the data set stands on, so callers position it first. The values follow the member
// order of TItemMeta.
TItemMeta itemAtual(TDataSet& d)
{
    return {d[u"grupocod"].AsInteger(), d[u"itemcod"].AsInteger(), d[u"metaiobjvl"].AsFloat(),
            d[u"metaiobjqt"].AsFloat(), d[u"metaiobjpeso"].AsFloat(), d[u"metaiobjlitro"].AsFloat()};
}

} // namespace

TFormMeta::TFormMeta(QWidget* parent) : TFormBase(parent), DsGrupo(&QGrupo, false), DsItem(&QItem, true)
{
    QGrupo.Name = QStringLiteral("QGrupo");
    QItem.Name = QStringLiteral("QItem");
    // The items are edited in memory and written by the goal's save.
    QItem.SetCachedUpdates(true);
    // The columns that identify an item are read-only; metaigrupocod is not, because the post
    // handler writes it.
    QItem.SetFieldDefs({TFieldDef("grupocod").ReadOnly(), TFieldDef("itemcod").ReadOnly(),
                        TFieldDef("itemdes").ReadOnly(), TFieldDef("metaigrupocod"), TFieldDef("metaiobjvl").DisplayFormat(QStringLiteral("#,##0.00")),
                        TFieldDef("metaiobjqt").DisplayFormat(QStringLiteral("#,##0.00")),
                        TFieldDef("metaiobjpeso").DisplayFormat(QStringLiteral("#,##0.00")),
                        TFieldDef("metaiobjlitro").DisplayFormat(QStringLiteral("#,##0.00"))});
    // The component pointers are null until this call, so the handlers attached to them must come
    // after it. "grupos" and "itens" are the names by which the declaration refers to the two
    // sources.
    Componentes.Construir(AreaCliente(), DeclaracaoFormMeta(), {{"grupos", &DsGrupo}, {"itens", &DsItem}});
    // The rows come from the item query, one for each item that can have a target, so the grid
    // must not add its own.
    QItem.BeforeInsert = [](TDataSet&) { Abort(); };
    // Runs on each post, including those made by RepetirValores. A target of zero or less is
    // stored as null, and metaigrupocod becomes the mark of a filled row: with a value of 500 and
    // nothing else, the other three are cleared and the mark is the group's code; with no target
    // it is 0.
    QItem.BeforePost = [](TDataSet& d) {
        const TItemMeta i = itemAtual(d);
        ValidarValoresItem(i);
        for (const char* c : kAlvos)
            if (d[QString::fromLatin1(c)].AsFloat() <= 0)
                d[QString::fromLatin1(c)].Clear();
        d[u"metaigrupocod"].SetValue(i.Informados() > 0 ? i.Grupo : 0);
    };
    QGrupo.AfterScroll = [this](TDataSet& d) {
        if (!QItem.Active())
            return;
        // A row still being edited is posted before the filter changes, since the new filter can
        // hide it.
        if (QItem.IsEditing())
            QItem.Post();
        // Group 3 gives the filter "grupocod = 3". Without a current group the filter is switched
        // off.
        QItem.SetFilter(d.Active() && !d.IsEmpty() ? QStringLiteral("grupocod = ") + d[u"grupocod"].AsString()
                                                   : QString());
        QItem.SetFiltered(d.Active() && !d.IsEmpty());
    };
    TEventosControle::De(EditNumeroDias)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditValorPremio)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, EditValorPremio->text());
    };
    // The kinds are read when the search runs, not here, because Configurar sets them after the
    // constructor.
    if (auto* l = EditCodigo->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] {
            return QVariantList{TipoGrupoMetaParaTexto(m_tipoGrupo), TipoItemMetaParaTexto(m_tipoItem)};
        };
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("F7 -> Repetir Valores Sobrescrevendo | F8 -> Repetir Valores "
                                                     "( somente os não informados)"));
    atualizarEstado();
}

TFormMeta::~TFormMeta() = default;

void TFormMeta::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    // Showing the form again keeps the goal on screen, and a Configurar called before the first
    // showing is respected.
    if (m_configurada)
        return;
    // The configured keys hand their mode as properties; the plain keys get the representative x category goals.
    const QVariant grupo = property("TipoGrupo");
    if (grupo.isValid())
        Configurar(grupo.toInt(), property("TipoItem").toInt(), property("Filtro").toString(),
                   property("MostrarGrupo").toBool());
    else
        Configurar(1, 6, QString(), true);
}

// The SQL depends on both kinds, so they are set before the queries, and Carregar comes last
// because it opens them.
void TFormMeta::Configurar(int TipoGrupo, int TipoItem, const QString& Filtro, bool MostrarGrupo)
{
    m_tipoGrupo = TipoGrupo;
    m_tipoItem = TipoItem;
    m_filtroGrupo = Filtro;
    m_configurada = true;
    GroupBoxGrupo->setTitle(TipoGrupoMetaParaTexto(TipoGrupo));
    GroupBoxItem->setTitle(TipoItemMetaParaTexto(TipoItem));
    GroupBoxGrupo->setVisible(MostrarGrupo);
    QGrupo.SetSQL(SQLGruposMeta(TipoGrupo, Filtro));
    QItem.SetSQL(SQLItensMeta(TipoGrupo, TipoItem));
    Carregar(0);
}

void TFormMeta::abrirItens()
{
    QItem.Close();
    QGrupo.Close();
    // Items open before groups because the group scroll handler returns at once while the items
    // are closed, and the filter would not be set.
    QItem.Open(m_codigo);
    QGrupo.Open(m_codigo);
}

void TFormMeta::Carregar(int Codigo)
{
    // Code 0 shows an empty goal. Reading past the end of the header list gives an invalid value,
    // hence blank text and an unchecked box, while dates and numbers are chosen by the code: today
    // for the dates, blank for the rest.
    m_codigo = Codigo;
    m_editando = false;
    const QVariantList m =
        AbrirConsultaValor(QStringLiteral("select metades, metasta, metadtini, metadtfim, metanumdia, metatipopremio, "
                                          "metavlpremio from meta where metacod = :0"),
                           Codigo)
            .toList();
    EditDescricao->setText(m.value(0).toString());
    CheckAtiva->setChecked(m.value(1).toString() == u"A");
    const QDate hoje = ObterDataHoraServidor().date();
    DataIni->setDate(Codigo > 0 ? m.value(2).toDate() : hoje);
    DataFim->setDate(Codigo > 0 ? m.value(3).toDate() : hoje);
    EditNumeroDias->setText(Codigo > 0 ? m.value(4).toString() : QString());
    // Whatever is not "V" shows as the first choice, which the save writes as "P".
    ComboTipoPremio->setCurrentIndex(m.value(5).toString() == u"V" ? 1 : 0);
    EditValorPremio->setText(Codigo > 0 ? FormatFloat(QStringLiteral("#,##0.00"), m.value(6).toDouble()) : QString());
    PanelCodigo->setText(Codigo > 0 ? QStringLiteral(" Código => ") + QString::number(Codigo) : QString());
    abrirItens();
    atualizarEstado();
}

void TFormMeta::atualizarEstado()
{
    tbNovo->setEnabled(!m_editando);
    tbAlterar->setEnabled(!m_editando && m_codigo > 0);
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(!m_editando && m_codigo > 0);
    tbBuscar->setEnabled(!m_editando);
    for (QWidget* w : std::initializer_list<QWidget*>{EditDescricao, EditValorPremio, EditNumeroDias, DataIni, DataFim,
                                                      CheckAtiva, ComboTipoPremio})
        w->setEnabled(m_editando);
    DBGridItem->SetReadOnly(!m_editando);
    StatusBar1->DefinirTextoPainel(1, !m_editando       ? QStringLiteral("Consultando")
                                      : m_codigo > 0     ? QStringLiteral("Alterando")
                                                         : QStringLiteral("Incluindo"));
}

void TFormMeta::tbNovoClick()
{
    // Carregar leaves edit mode, so the flag is set only afterwards.
    Carregar(0);
    m_editando = true;
    CheckAtiva->setChecked(true);
    atualizarEstado();
    EditDescricao->setFocus();
}

void TFormMeta::tbAlterarClick()
{
    if (m_codigo <= 0)
        return;
    m_editando = true;
    atualizarEstado();
}

bool TFormMeta::tbGravarClick()
{
    if (!m_editando)
        return true;
    try {
        // Without this post the value still being typed would be missing from the collected items.
        if (QItem.IsEditing())
            QItem.Post();
        QList<TItemMeta> itens;
        const bool filtrado = QItem.Filtered();
        // The filter shows one group, but the save needs the items of all groups, so it is lifted
        // for the visit and then put back.
        QItem.SetFiltered(false);
        QItem.VisitarRegistros([&](bool) { itens << itemAtual(QItem); });
        QItem.SetFiltered(filtrado);
        TMeta m;
        m.Codigo = m_codigo;
        m.Descricao = EditDescricao->text().trimmed();
        m.Ativa = CheckAtiva->isChecked();
        m.Inicio = DataIni->date();
        m.Fim = DataFim->date();
        m.NumeroDias = EditNumeroDias->text().toInt();
        m.TipoGrupo = m_tipoGrupo;
        m.TipoItem = m_tipoItem;
        m.TipoPremio = ComboTipoPremio->currentIndex() == 1 ? QStringLiteral("V") : QStringLiteral("P");
        m.ValorPremio = numero(EditValorPremio);
        if (m.Descricao.isEmpty()) {
            MostrarMensagem(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""), tmAdvertencia);
            EditDescricao->setFocus();
            return false;
        }
        // The cache is committed only after GravarMeta has returned. If it throws, the pending
        // changes and edit mode remain, so the user can correct and save again. A new goal goes in
        // with code 0 and is reloaded under the returned code.
        const int codigo = GravarMeta(dbkuo(), m, itens, Sessao().Usuario);
        QItem.CommitUpdates();
        Carregar(codigo);
        return true;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
}

void TFormMeta::tbExcluirClick()
{
    // Only the answer 6 goes ahead with the deletion.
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

void TFormMeta::tbBuscarClick()
{
    auto* l = EditCodigo->findChild<TCriadorLookup*>();
    if (l && l->Pesquisar(tbBuscar) && EditCodigo->text().toInt() > 0)
        Carregar(EditCodigo->text().toInt());
}

void TFormMeta::RepetirValores(bool Sobrescrever)
{
    if (!m_editando || !QItem.Active() || QItem.IsEmpty())
        return;
    const TField* selecionado = DBGridItem->SelectedField();
    const QString coluna = selecionado ? selecionado->FieldName() : QString();
    bool alvo = false;
    // The key and description columns cannot be repeated; the selected column must be one of the
    // four targets.
    for (const char* c : kAlvos)
        alvo = alvo || coluna == QLatin1String(c);
    if (!alvo || MostrarMensagem(QStringLiteral("Tem certeza que deseja repetir os valores desse registro para os "
                                                "demais?"),
                                 tmConfirmacao) != 6)
        return;
    try {
        // Posting first validates the source value and turns zero or less into null before it is
        // copied.
        if (QItem.IsEditing())
            QItem.Post();
        const QVariant x = QItem[coluna].Value();
        // The filter stays on here, so the visit covers the current group only. F8 skips rows
        // whose mark is 1 or more.
        QItem.VisitarRegistros([&](bool) {
            if (!Sobrescrever && QItem[u"metaigrupocod"].AsInteger() >= 1)
                return;
            QItem.Edit();
            // An item has one target, so the others go before the new one is set: repeating a
            // quantity of 10 over a row with a value of 500 leaves the quantity 10 and no value.
            for (const char* c : kAlvos)
                QItem[QString::fromLatin1(c)].Clear();
            QItem[coluna].SetValue(x);
            QItem.Post();
        });
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormMeta::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F7 || Key == Qt::Key_F8) {
        RepetirValores(Key == Qt::Key_F7);
        Key = 0;
        return;
    }
    if (Key == Qt::Key_Escape && m_editando) {
        // The key is consumed whatever the answer, so Escape does not also reach the base form
        // during an edit.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == 6) {
            // Drops the cached items, then reads the stored goal again; for a new goal the code is
            // 0 and the screen ends up empty.
            QItem.CancelUpdates();
            Carregar(m_codigo);
        }
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren
