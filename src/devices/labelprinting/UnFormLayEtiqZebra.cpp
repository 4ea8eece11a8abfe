/*
 * Edits Zebra label layouts: one layetiq record with three lists of elements, texts, bar codes and
 * boxes, kept in cached queries. Enter in the last field of a panel writes the typed element into
 * its cache, and a double click on a grid row brings it back for change or removal. On a save the
 * model raises a flag and has AplicarElementos put the layout's key on the cached rows and send
 * them. QueryCadastroAfterScroll then confirms the caches and reopens the lists for the current
 * record. The element panels are enabled only while the layout is being edited.
 */
#include "UnFormLayEtiqZebra.h"

#include "ViewEtiqueta.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace tavoren {

namespace {

// %1 takes the orientation column's name, so the text and bar code queries share one expression.
// The words and their codes must agree with orientacaoEmPalavras, which fills the same column for
// rows just typed. The degree sign is not ASCII, hence fromUtf8 where this is used.
const char* const kOrientacao = "case %1 when 1 then '270º' when 2 then '180º' when 3 then '90º' else 'Normal' end";

QString orientacaoEmPalavras(int o)
{
    // The position is the stored code: 0 Normal, 1 270º, 2 180º, 3 90º, the same order the
    // orientation combos are indexed by.
    static const QString palavras[] = {QStringLiteral("Normal"), QStringLiteral("270º"), QStringLiteral("180º"),
                                       QStringLiteral("90º")};
    // Out of range codes are clamped: -1, a combo with nothing chosen, gives "Normal", and 7 gives
    // "90º".
    return palavras[qBound(0, o, 3)];
}

QString textoOu(const QLineEdit* e, const char* padrao)
{
    // A field holding only blanks counts as empty and takes the default. The default is read as
    // Latin-1, so it should stay within that set.
    const QString t = e->text().trimmed();
    return t.isEmpty() ? QString::fromLatin1(padrao) : t;
}

// toInt gives 0 for an empty text and for one that is not wholly a number: " 12 " is 12, "12a" is
// 0. The caller cannot tell these from a typed 0.
int numeroOu0(const QLineEdit* e) { return e->text().trimmed().toInt(); }

// Enter in `edit` runs `acao`; the form's Enter-as-Tab leaves it alone.
void confirmarComEnter(QLineEdit* edit, std::function<void()> acao, bool digitos)
{
    edit->setProperty("EnterComoTab", false);
    // This takes the edit's single OnKeyPress slot, so a handler assigned later replaces the Enter
    // action too.
    TEventosControle::De(edit)->OnKeyPress = [acao = std::move(acao), digitos](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // The key is blanked before the action runs, because the action moves the focus and
            // the Enter should not count as typed text.
            k = QChar();
            acao();
        } else if (digitos) {
            // Only the box number asks for digits; the other two fields confirmed this way hold
            // letters, such as "N" or "S".
            FiltrarTeclaNumerica(k);
        }
    };
}

} // namespace

// The key is the code together with the company, but neither the listing nor the search filters by
// company, so a layout of another company can be opened here. That is why other methods read
// leempparcod from the record instead of the session. The model holds a reference to the form and
// must not outlive it.
ModeloLayEtiq::ModeloLayEtiq(TDataSource* Fonte, TFormLayEtiqZebra& Tela)
    : ModeloBase(Fonte, {.Tabela = "layetiq", .ChaveUnica = {"lecod", "leempparcod"}, .Sequencia = "seq_layetiq",
                         .CampoChave = "lecod", .CampoDescricao = "ledes", .Substantivo = "o Layout de Etiqueta",
                         .SQLListagem = "select lecod,ledes from layetiq order by lecod desc",
                         .SQLBusca = "select lecod,leempparcod,ledes from layetiq where ledes like :0 order by lecod "
                                     "desc "}),
      m_tela(Tela)
{
}

void ModeloLayEtiq::AoNovoRegistro(TDataSet& DataSet)
{
    DataSet[u"leempparcod"].SetAsInteger(Sessao().Empresa);
    DataSet[u"letipo"].SetAsInteger(0);
    DataSet[u"lemodelo"].SetAsInteger(0);
    DataSet[u"lecolunas"].SetAsInteger(1);
    DataSet[u"le_dif_colunas"].SetAsInteger(0);
    // The default view is proposed only when the lookup finds it. Otherwise the field is left
    // unset, and carregarColunas accepts an empty name without a warning.
    if (!ViewEtiqueta(QString::fromLatin1(kViewEtiquetaPadrao)).isEmpty())
        DataSet[u"leview"].SetAsString(QString::fromLatin1(kViewEtiquetaPadrao));
    // The model combo is copied to and from lemodelo by hand, so a new record has to reset it
    // here.
    m_tela.cbModelo->setCurrentIndex(0);
}

void ModeloLayEtiq::AntesGravar(TDataSet& DataSet)
{
    // QueryCadastroAfterScroll consumes this flag to tell the scroll that follows a save from
    // plain navigation.
    m_tela.DefinirGravando(true);
    // A combo with nothing chosen has index -1, which is stored as 0.
    DataSet[u"lemodelo"].SetAsInteger(qMax(0, m_tela.cbModelo->currentIndex()));
}

void ModeloLayEtiq::AntesAplicar(TDataSet&)
{
    // Sending the elements from here puts them in the same transaction as the layout.
    // AplicarElementos reads lecod from the record, so a new layout must have its code by this
    // point.
    m_tela.AplicarElementos();
}

// Each update object names the table and key its query writes by: company, layout, and then the
// field name for texts and bar codes or the number for boxes. The queries receive pointers to
// these objects and the data sources point to the queries, so members must be declared in that
// order. The orientacao column is computed in the select and is marked NoUpdate because the tables
// have no such column to write.
TFormLayEtiqZebra::TFormLayEtiqZebra(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormLayEtiqZebra(), QStringLiteral("LAYOUT DE ETIQUETA ZEBRA [v26.12.28.01]"),
                        parent),
      UsTextos(TUpdateSQL::Table(QStringLiteral("layetiq_it"),
                                 {QStringLiteral("itempparcod"), QStringLiteral("itlecod"), QStringLiteral("itcampo")})),
      UsBarras(TUpdateSQL::Table(QStringLiteral("layetiq_icb"), {QStringLiteral("icbempparcod"),
                                                                  QStringLiteral("icblecod"), QStringLiteral("icbcampo")})),
      UsCaixas(TUpdateSQL::Table(QStringLiteral("layetiq_icx"),
                                 {QStringLiteral("icxempparcod"), QStringLiteral("icxlecod"), QStringLiteral("icxnum")})),
      QTextos(QStringLiteral("select t.*, ") + QString::fromUtf8(kOrientacao).arg(QStringLiteral("t.itorientacao"))
                  + QStringLiteral(" as orientacao from layetiq_it t where itempparcod = :0 and itlecod =:1 "
                                   "order by itcampo"),
              {TFieldDef("itempparcod"), TFieldDef("itlecod"), TFieldDef("itcampo"), TFieldDef("itorientacao"),
               TFieldDef("itfonte"), TFieldDef("itmultiplicadorh"), TFieldDef("itmultiplicadorv"),
               TFieldDef("itvertical"), TFieldDef("ithorizontal"), TFieldDef("itsubfonte"),
               TFieldDef("itimprimirreverso"), TFieldDef("orientacao").NoUpdate()},
              &UsTextos),
      QBarras(QStringLiteral("select b.*, ") + QString::fromUtf8(kOrientacao).arg(QStringLiteral("b.icborientacao"))
                  + QStringLiteral(" as orientacao from layetiq_icb b where icbempparcod = :0 and icblecod =:1 "
                                   "order by icbcampo"),
              {TFieldDef("icbempparcod"), TFieldDef("icblecod"), TFieldDef("icbcampo"), TFieldDef("icborientacao"),
               TFieldDef("icbtipobarras"), TFieldDef("icblargurabarralarga"), TFieldDef("icblargurabarrafina"),
               TFieldDef("icbvertical"), TFieldDef("icbhorizontal"), TFieldDef("icbalturacodbarras"),
               TFieldDef("icbexibecodigo"), TFieldDef("orientacao").NoUpdate()},
              &UsBarras),
      QCaixas(QStringLiteral("select * from layetiq_icx where icxempparcod = :0 and icxlecod =:1 order by icxnum"),
              {TFieldDef("icxempparcod"), TFieldDef("icxlecod"), TFieldDef("icxnum"), TFieldDef("icxvertical"),
               TFieldDef("icxhorizontal"), TFieldDef("icxlargura"), TFieldDef("icxaltura"),
               TFieldDef("icxespessuravertical"), TFieldDef("icxespessurahorizontal")},
              &UsCaixas),
      DsTextos(&QTextos, false), DsBarras(&QBarras, false), DsCaixas(&QCaixas, false)
{
    // Controls are looked up by their declared names, so a name changed in the screen's
    // declaration must be changed here as well.
    const auto edit = [this](const char* nome) { return Componentes.Controle<QLineEdit>(QString::fromLatin1(nome)); };
    const auto combo = [this](const char* nome) { return Componentes.Controle<QComboBox>(QString::fromLatin1(nome)); };
    const auto grade = [this](const char* nome, TDataSource& fonte, void (TFormLayEtiqZebra::*duplo)()) {
        auto* g = Componentes.Controle<TDBGrid>(QString::fromLatin1(nome));
        g->SetDataSource(&fonte);
        // Grid rows are not edited in place; they change through the panel fields, so key,
        // defaults and orientation words are always set together.
        g->SetReadOnly(true);
        g->OnDblClick = [this, duplo](TDBGrid&) { (this->*duplo)(); };
        return g;
    };
    cbModelo = combo("cbModelo");
    cbOrientacaoTexto = combo("cbOrientacaoTexto");
    cbCampoTexto = combo("cbCampoTexto");
    cbOrientacaoBarras = combo("cbOrientacaoBarras");
    cbCampoBarras = combo("cbCampoBarras");
    DBEditView = edit("DBEditView");
    EditFonte = edit("EditFonte");
    EditMultH = edit("EditMultH");
    EditMultV = edit("EditMultV");
    EditVerticalTexto = edit("EditVerticalTexto");
    EditHorizontalTexto = edit("EditHorizontalTexto");
    EditSubFonte = edit("EditSubFonte");
    EditReverso = edit("EditReverso");
    EditTipoCodigo = edit("EditTipoCodigo");
    EditBarraLarga = edit("EditBarraLarga");
    EditBarraFina = edit("EditBarraFina");
    EditVerticalBarras = edit("EditVerticalBarras");
    EditHorizontalBarras = edit("EditHorizontalBarras");
    EditAltura = edit("EditAltura");
    EditExibeCod = edit("EditExibeCod");
    EditHorizontalCaixa = edit("EditHorizontalCaixa");
    EditVerticalCaixa = edit("EditVerticalCaixa");
    EditLargura = edit("EditLargura");
    EditAlturaCaixa = edit("EditAlturaCaixa");
    EditEspessH = edit("EditEspessH");
    EditEspessV = edit("EditEspessV");
    EditNumero = edit("EditNumero");
    PanelTextos = Componentes.Controle<QWidget>(QStringLiteral("PanelTextos"));
    PanelBarras = Componentes.Controle<QWidget>(QStringLiteral("PanelBarras"));
    PanelCaixas = Componentes.Controle<QWidget>(QStringLiteral("PanelCaixas"));
    DBGridTextos = grade("DBGridTextos", DsTextos, &TFormLayEtiqZebra::DBGridTextosDblClick);
    DBGridBarras = grade("DBGridBarras", DsBarras, &TFormLayEtiqZebra::DBGridBarrasDblClick);
    DBGridCaixas = grade("DBGridCaixas", DsCaixas, &TFormLayEtiqZebra::DBGridCaixasDblClick);
    // With cached updates a Post stays in memory until ApplyUpdates, so elements can be typed
    // before a new layout has its code.
    for (TQuery* q : {&QTextos, &QBarras, &QCaixas})
        q->SetCachedUpdates(true);
    QTextos.Name = QStringLiteral("QTextos");
    QBarras.Name = QStringLiteral("QBarras");
    QCaixas.Name = QStringLiteral("QCaixas");
    // The first entry is blank, so index 0 means "no field chosen"; the limpar methods rely on it.
    for (QComboBox* c : {cbCampoTexto, cbCampoBarras})
        c->addItem(QString());
    // The last field of each panel stores the element, so a field added after it would be reached
    // only once the element had been written.
    confirmarComEnter(EditReverso, [this] { GravarTexto(); }, false);
    confirmarComEnter(EditExibeCod, [this] { GravarBarras(); }, false);
    confirmarComEnter(EditNumero, [this] { GravarCaixa(); }, true);
    // The model uses cbModelo, so it is installed after the control pointers are filled.
    DefinirModelo(std::make_unique<ModeloLayEtiq>(&DsCadastro, *this));
    DefinirAjudaBotao(this, 38);
    // With no layout loaded this opens the lists on key 0, 0, which gives the grids active queries
    // and their caption handlers from the start.
    abrirElementos();
    // State changes that arrived before PanelTextos was set skipped the enabling, so it is done
    // once here.
    DsCadastroStateChange(DsCadastro);
}

bool TFormLayEtiqZebra::HaElementosPendentes() const
{
    // Elements wait in caches of their own, so the layout record can look unchanged while one of
    // these still has something to write.
    return QTextos.UpdatesPending() || QBarras.UpdatesPending() || QCaixas.UpdatesPending();
}

void TFormLayEtiqZebra::AplicarElementos()
{
    // Every element takes the layout's company and code: a new layout's were typed before it had one.
    const int empresa = QueryCadastro[u"leempparcod"].AsInteger(), codigo = QueryCadastro[u"lecod"].AsInteger();
    // One row per element table, pairing the query with its own names for the company and layout
    // columns, so a single loop serves all three.
    const struct {
        TQuery& q;
        const char16_t *empresa, *layout;
    } tabelas[] = {{QTextos, u"itempparcod", u"itlecod"},
                   {QBarras, u"icbempparcod", u"icblecod"},
                   {QCaixas, u"icxempparcod", u"icxlecod"}};
    for (const auto& t : tabelas) {
        if (!t.q.UpdatesPending())
            continue;
        // Controls are detached so the grid does not follow the cursor through every row of the
        // pass.
        t.q.DisableControls();
        for (t.q.First(); !t.q.Eof(); t.q.Next())
            if (t.q[t.empresa].AsInteger() != empresa || t.q[t.layout].AsInteger() != codigo) {
                // Only rows with another key are touched. For example, texts typed while lecod was
                // still 0 are moved to 57 once the layout gets that code, while rows already under
                // 57 cause no extra update.
                t.q.Edit();
                t.q[t.empresa].SetAsInteger(empresa);
                t.q[t.layout].SetAsInteger(codigo);
                t.q.Post();
            }
        t.q.EnableControls();
        // The rows are sent but not yet confirmed; CommitUpdates comes later, in
        // QueryCadastroAfterScroll, so a save that fails still has its elements in the cache.
        t.q.ApplyUpdates();
    }
    ElementosAplicados();
}

void TFormLayEtiqZebra::abrirElementos()
{
    const bool tem = QueryCadastro.Active() && !QueryCadastro.IsEmpty();
    // The order matches the queries' parameters: :0 is the company, :1 the layout.
    const QVariantList chave{tem ? QueryCadastro[u"leempparcod"].AsInteger() : 0,
                             tem ? QueryCadastro[u"lecod"].AsInteger() : 0};
    for (TQuery* q : {&QTextos, &QBarras, &QCaixas}) {
        q->Close();
        q->Open(chave);
    }
    // The grids name each element's column as its field list does, by its caption.
    const auto legenda = [](const QComboBox* lista) {
        return [lista](TField& f, QString& texto, bool exibir) {
            // The list is searched each time a cell is drawn, so captions follow the view loaded
            // at that moment. When the text is not for display, or the column is not in the list,
            // the stored name is returned unchanged.
            const int i = exibir ? lista->findData(f.AsString().trimmed()) : -1;
            texto = i >= 0 ? lista->itemText(i) : f.AsString();
        };
    };
    QTextos[u"itcampo"].OnGetText = legenda(cbCampoTexto);
    QBarras[u"icbcampo"].OnGetText = legenda(cbCampoBarras);
}

// Fills both field lists from the view named in DBEditView. An empty name returns true and leaves
// the lists as they were; an unknown one warns, puts the focus back on the field and returns
// false, also without touching the lists.
bool TFormLayEtiqZebra::carregarColunas()
{
    const QString nome = DBEditView->text().trimmed();
    if (nome.isEmpty())
        return true;
    const QString view = ViewEtiqueta(nome);
    if (view.isEmpty()) {
        const QStringList views = ViewsEtiqueta();
        MostrarMensagem(QStringLiteral("View ") + nome + QStringLiteral(" não existe.")
                            + (views.isEmpty() ? QString()
                                               : QStringLiteral("\r\nViews deste banco com a coluna procod: ")
                                                     + views.join(QStringLiteral(", ")) + QLatin1Char('.')),
                        tmAdvertencia);
        DBEditView->setFocus();
        return false;
    }
    // Each column under its caption; the column's name is what the layout keeps.
    const QList<QPair<QString, QString>> colunas = LegendasViewEtiqueta(view);
    for (QComboBox* c : {cbCampoTexto, cbCampoBarras}) {
        // Clearing drops the current choice and any entry mostrarCampo had added. Elements already
        // in the grids keep their column names, and those the new view does not have are shown by
        // name.
        c->clear();
        c->addItem(QString());
        for (const auto& [coluna, legenda] : colunas)
            c->addItem(legenda, coluna);
    }
    return true;
}

void TFormLayEtiqZebra::DBEditViewExit() { carregarColunas(); }

void TFormLayEtiqZebra::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    const bool tem = DataSet.Active() && !DataSet.IsEmpty();
    // The stored model is kept within the combo: with three entries, a stored 5 shows the last
    // one, index 2. Without a record the first is shown.
    cbModelo->setCurrentIndex(tem ? qBound(0, DataSet[u"lemodelo"].AsInteger(), cbModelo->count() - 1) : 0);
    // A save: the elements its transaction wrote are confirmed; those of a layout with nothing else changed are
    // written now, in a transaction of their own.
    if (std::exchange(m_gravando, false)) {
        // The exchange reads and clears the flag in one step. A transaction is opened only if the
        // save did not send the elements and some are still waiting.
        if (!std::exchange(m_elementosAplicados, false) && HaElementosPendentes())
            TControleTransacao::Executar(this, [&] { AplicarElementos(); });
        // AplicarElementos, which may have run just above, ends in ElementosAplicados, so the flag
        // is cleared again before the next save.
        m_elementosAplicados = false;
        // Confirming comes after the write and before abrirElementos closes the queries.
        for (TQuery* q : {&QTextos, &QBarras, &QCaixas})
            q->CommitUpdates();
    }
    // The lists are loaded before the elements are reopened, since the grids take their captions
    // from them.
    if (tem)
        carregarColunas();
    abrirElementos();
}

void TFormLayEtiqZebra::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    // The control pointers are filled late in the constructor, and a state change can arrive
    // before that.
    if (!PanelTextos)
        return;
    const bool editando = QueryCadastro.IsEditing();
    if (editando)
        m_gravando = m_elementosAplicados = false; // a save that failed is back in edit, its elements as typed
    // The cast gives the list a single element type. Disabled panels also keep Enter from storing
    // elements outside an edit.
    for (QWidget* w : {static_cast<QWidget*>(cbModelo), PanelTextos, PanelBarras, PanelCaixas})
        w->setEnabled(editando);
}

void TFormLayEtiqZebra::tbExcluirClick()
{
    // Nothing is deleted without a current record or during an edit, which must be saved or
    // cancelled first.
    if (!QueryCadastro.Active() || QueryCadastro.IsEmpty() || QueryCadastro.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir o registro: ")
                            + QueryCadastro[u"ledes"].AsString() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // The layout's own company: a layout listed from another company goes as well.
    const QVariantList chave{QueryCadastro[u"leempparcod"].AsInteger(), QueryCadastro[u"lecod"].AsInteger()};
    // The layout and its three element tables go in one transaction, so a failure midway does not
    // leave elements without their layout. A new element table would need its delete here too.
    TControleTransacao::Executar(this, [&] {
        for (const char* sql : {"delete from layetiq where leempparcod =:0 and lecod =:1 ",
                                "delete from layetiq_it where itempparcod =:0 and itlecod =:1 ",
                                "delete from layetiq_icb where icbempparcod =:0 and icblecod =:1 ",
                                "delete from layetiq_icx where icxempparcod =:0 and icxlecod =:1 "})
            ExecutarComando(QString::fromLatin1(sql), chave);
    });
    QueryCadastro.Close();
    // Key 0, 0 leaves the query open but empty, and the call below then resets the model combo and
    // reopens the element lists on that same key.
    QueryCadastro.Open(QVariantList{0, 0});
    QueryCadastroAfterScroll(QueryCadastro);
}

// The view's column a field list names: the column of the caption chosen, or a name typed as it stands.
QString TFormLayEtiqZebra::campoEscolhido(const QComboBox* Lista)
{
    const QString texto = Lista->currentText().trimmed();
    const int i = Lista->currentIndex();
    // In a combo that accepts typing, the index can still point to the entry chosen earlier, so it
    // counts only if its caption equals the text. With caption "Descrição" over column prodes,
    // choosing it gives "prodes"; typing "prodes" gives the text itself. The blank entry has no
    // data and yields an empty name, which the callers refuse.
    if (i >= 0 && Lista->itemText(i).trimmed() == texto && Lista->itemData(i).isValid())
        return Lista->itemData(i).toString();
    return texto;
}

// A column shown in a field list under its caption (a column not listed goes in by its name).
void TFormLayEtiqZebra::mostrarCampo(QComboBox* Lista, const QString& Campo)
{
    // The column name is tried first and the caption second. A column in neither is added with its
    // name as both, so campoEscolhido gives the same name back.
    int i = Lista->findData(Campo);
    if (i < 0)
        i = Lista->findText(Campo);
    if (i < 0) {
        Lista->addItem(Campo, Campo);
        i = Lista->count() - 1;
    }
    Lista->setCurrentIndex(i);
}

// ---- texts

void TFormLayEtiqZebra::limparTexto()
{
    for (QLineEdit* e : {EditFonte, EditMultH, EditMultV, EditVerticalTexto, EditHorizontalTexto, EditSubFonte,
                         EditReverso})
        e->clear();
    cbOrientacaoTexto->setCurrentIndex(0);
    cbCampoTexto->setCurrentIndex(0);
}

// Writes the panel into the cached row of the chosen column, then clears it for the next text. The
// column name is the key within a layout: choosing one already in the list changes that row
// instead of adding a second.
void TFormLayEtiqZebra::GravarTexto()
{
    const QString campo = campoEscolhido(cbCampoTexto);
    if (campo.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o campo."), tmAdvertencia);
        cbCampoTexto->setFocus();
        return;
    }
    TQuery& q = QTextos;
    if (q.Locate(QStringLiteral("itcampo"), campo))
        q.Edit();
    else
        q.Append();
    // On a new layout these keys may still be provisional; AplicarElementos corrects them when
    // saving.
    q[u"itempparcod"].SetAsInteger(QueryCadastro[u"leempparcod"].AsInteger());
    q[u"itlecod"].SetAsInteger(QueryCadastro[u"lecod"].AsInteger());
    q[u"itcampo"].SetAsString(campo);
    q[u"itorientacao"].SetAsInteger(qMax(0, cbOrientacaoTexto->currentIndex()));
    // The database computes this word only when the query is opened, so it is set by hand for the
    // grid to show the new orientation at once.
    q[u"orientacao"].SetAsString(orientacaoEmPalavras(cbOrientacaoTexto->currentIndex()));
    q[u"itfonte"].SetAsInteger(numeroOu0(EditFonte));
    q[u"itmultiplicadorh"].SetAsInteger(numeroOu0(EditMultH));
    q[u"itmultiplicadorv"].SetAsInteger(numeroOu0(EditMultV));
    q[u"itvertical"].SetAsInteger(numeroOu0(EditVerticalTexto));
    q[u"ithorizontal"].SetAsInteger(numeroOu0(EditHorizontalTexto));
    q[u"itsubfonte"].SetAsInteger(numeroOu0(EditSubFonte));
    // An empty field is stored as "N", so the column does not go out blank.
    q[u"itimprimirreverso"].SetAsString(textoOu(EditReverso, "N"));
    q.Post();
    limparTexto();
    cbCampoTexto->setFocus();
}

void TFormLayEtiqZebra::DBGridTextosDblClick()
{
    TQuery& q = QTextos;
    // The grid can receive a double click outside an edit, so the state is tested here as well.
    if (!QueryCadastro.IsEditing() || !q.Active() || q.IsEmpty())
        return;
    const QString campo = q[u"itcampo"].AsString().trimmed();
    // The field is selected before the question is asked, so it stays selected whatever the
    // answer.
    mostrarCampo(cbCampoTexto, campo);
    if (campo.isEmpty() || !q.Locate(QStringLiteral("itcampo"), campo))
        return;
    const QString r = PerguntarRegistroExistente();
    // Changing only loads the panel; the row itself is rewritten by GravarTexto, which finds it by
    // the field name. If another field is chosen before Enter, the values go to that field's row
    // and this one stays as it is.
    if (r == QLatin1String("mrAlterar")) {
        cbOrientacaoTexto->setCurrentIndex(qBound(0, q[u"itorientacao"].AsInteger(), 3));
        EditFonte->setText(q[u"itfonte"].AsString());
        EditMultH->setText(q[u"itmultiplicadorh"].AsString());
        EditMultV->setText(q[u"itmultiplicadorv"].AsString());
        EditVerticalTexto->setText(q[u"itvertical"].AsString());
        EditHorizontalTexto->setText(q[u"ithorizontal"].AsString());
        EditSubFonte->setText(q[u"itsubfonte"].AsString());
        EditReverso->setText(q[u"itimprimirreverso"].AsString());
        cbOrientacaoTexto->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        // The row leaves the cache now and the table when the layout is saved.
        q.Delete();
        limparTexto();
    }
}

// ---- bar codes

void TFormLayEtiqZebra::limparBarras()
{
    for (QLineEdit* e : {EditTipoCodigo, EditBarraLarga, EditBarraFina, EditVerticalBarras, EditHorizontalBarras,
                         EditAltura, EditExibeCod})
        e->clear();
    cbOrientacaoBarras->setCurrentIndex(0);
    cbCampoBarras->setCurrentIndex(0);
}

// Works as GravarTexto does, on QBarras and keyed by icbcampo. The lists are separate, so one
// column can be printed both as text and as a bar code.
void TFormLayEtiqZebra::GravarBarras()
{
    const QString campo = campoEscolhido(cbCampoBarras);
    if (campo.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o campo."), tmAdvertencia);
        cbCampoBarras->setFocus();
        return;
    }
    TQuery& q = QBarras;
    if (q.Locate(QStringLiteral("icbcampo"), campo))
        q.Edit();
    else
        q.Append();
    q[u"icbempparcod"].SetAsInteger(QueryCadastro[u"leempparcod"].AsInteger());
    q[u"icblecod"].SetAsInteger(QueryCadastro[u"lecod"].AsInteger());
    q[u"icbcampo"].SetAsString(campo);
    q[u"icborientacao"].SetAsInteger(qMax(0, cbOrientacaoBarras->currentIndex()));
    q[u"orientacao"].SetAsString(orientacaoEmPalavras(cbOrientacaoBarras->currentIndex()));
    // Unlike the numeric fields, where empty becomes 0, an empty type is stored as "E30" and an
    // empty EditExibeCod as "S".
    q[u"icbtipobarras"].SetAsString(textoOu(EditTipoCodigo, "E30"));
    q[u"icblargurabarralarga"].SetAsInteger(numeroOu0(EditBarraLarga));
    q[u"icblargurabarrafina"].SetAsInteger(numeroOu0(EditBarraFina));
    q[u"icbvertical"].SetAsInteger(numeroOu0(EditVerticalBarras));
    q[u"icbhorizontal"].SetAsInteger(numeroOu0(EditHorizontalBarras));
    q[u"icbalturacodbarras"].SetAsInteger(numeroOu0(EditAltura));
    q[u"icbexibecodigo"].SetAsString(textoOu(EditExibeCod, "S"));
    q.Post();
    limparBarras();
    cbCampoBarras->setFocus();
}

void TFormLayEtiqZebra::DBGridBarrasDblClick()
{
    TQuery& q = QBarras;
    if (!QueryCadastro.IsEditing() || !q.Active() || q.IsEmpty())
        return;
    const QString campo = q[u"icbcampo"].AsString().trimmed();
    mostrarCampo(cbCampoBarras, campo);
    if (campo.isEmpty() || !q.Locate(QStringLiteral("icbcampo"), campo))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // A stored code outside 0 to 3 is clamped to the nearest entry, and that entry is what the
        // next Enter writes back.
        cbOrientacaoBarras->setCurrentIndex(qBound(0, q[u"icborientacao"].AsInteger(), 3));
        EditTipoCodigo->setText(q[u"icbtipobarras"].AsString());
        EditBarraLarga->setText(q[u"icblargurabarralarga"].AsString());
        EditBarraFina->setText(q[u"icblargurabarrafina"].AsString());
        EditVerticalBarras->setText(q[u"icbvertical"].AsString());
        EditHorizontalBarras->setText(q[u"icbhorizontal"].AsString());
        EditAltura->setText(q[u"icbalturacodbarras"].AsString());
        EditExibeCod->setText(q[u"icbexibecodigo"].AsString());
        cbOrientacaoBarras->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        q.Delete();
        limparBarras();
    }
}

// ---- boxes

void TFormLayEtiqZebra::limparCaixa()
{
    for (QLineEdit* e : {EditHorizontalCaixa, EditVerticalCaixa, EditLargura, EditAlturaCaixa, EditEspessH,
                         EditEspessV, EditNumero})
        e->clear();
}

// Boxes are identified by a number typed by the user instead of a view column. A number already in
// the list changes that box; a new one adds a box.
void TFormLayEtiqZebra::GravarCaixa()
{
    const QString numero = EditNumero->text().trimmed();
    if (numero.isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o Número."), tmAdvertencia);
        EditNumero->setFocus();
        return;
    }
    TQuery& q = QCaixas;
    // The search uses the integer, so "07" finds box 7.
    if (q.Locate(QStringLiteral("icxnum"), numero.toInt()))
        q.Edit();
    else
        q.Append();
    q[u"icxempparcod"].SetAsInteger(QueryCadastro[u"leempparcod"].AsInteger());
    q[u"icxlecod"].SetAsInteger(QueryCadastro[u"lecod"].AsInteger());
    q[u"icxnum"].SetAsInteger(numero.toInt());
    q[u"icxhorizontal"].SetAsInteger(numeroOu0(EditHorizontalCaixa));
    q[u"icxvertical"].SetAsInteger(numeroOu0(EditVerticalCaixa));
    q[u"icxlargura"].SetAsInteger(numeroOu0(EditLargura));
    q[u"icxaltura"].SetAsInteger(numeroOu0(EditAlturaCaixa));
    q[u"icxespessurahorizontal"].SetAsInteger(numeroOu0(EditEspessH));
    q[u"icxespessuravertical"].SetAsInteger(numeroOu0(EditEspessV));
    q.Post();
    limparCaixa();
    // The number is the panel's last field because Enter there stores the box, so the next one
    // starts at the horizontal position.
    EditHorizontalCaixa->setFocus();
}

void TFormLayEtiqZebra::DBGridCaixasDblClick()
{
    TQuery& q = QCaixas;
    if (!QueryCadastro.IsEditing() || !q.Active() || q.IsEmpty())
        return;
    const QString numero = q[u"icxnum"].AsString().trimmed();
    // The number goes back into its field so that, after a change, Enter there finds this same
    // box.
    EditNumero->setText(numero);
    if (numero.isEmpty() || !q.Locate(QStringLiteral("icxnum"), numero.toInt()))
        return;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        EditHorizontalCaixa->setText(q[u"icxhorizontal"].AsString());
        EditVerticalCaixa->setText(q[u"icxvertical"].AsString());
        EditLargura->setText(q[u"icxlargura"].AsString());
        EditAlturaCaixa->setText(q[u"icxaltura"].AsString());
        EditEspessH->setText(q[u"icxespessurahorizontal"].AsString());
        EditEspessV->setText(q[u"icxespessuravertical"].AsString());
        EditHorizontalCaixa->setFocus();
    } else if (r == QLatin1String("mrExcluir")) {
        // Removing a box does not renumber the others; their numbers are their keys.
        q.Delete();
        limparCaixa();
    }
}

} // namespace tavoren
