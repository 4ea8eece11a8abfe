/*
 * Turns a report's stored filter items into controls on a panel and reads them back as named text
 * values. CriarFiltros makes one filter object per known item class, Montar has each filter create
 * its controls through the shared factory, and ObterValores collects the values, so they are
 * called in that order. The factory keeps track of the widgets it placed, which lets them be
 * removed and built again while the filters stay. The search filter also runs a user's SELECT, on
 * the reporting connection.
 */
#include "UnCriadorFiltrosJasper.h"

#include "UnDMRelatorio.h"
#include "UnDadosRelatorioJasper.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/CompCtrl.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QRadioButton>

namespace tavoren {

namespace {


// The declarations take const char pointers, so callers keep the returned array in a local
// variable until Colocar has built the part; a pointer into a temporary would dangle after its
// statement.
QByteArray N(const QString& s)
{
    return s.toUtf8();
}

} // namespace

// ---- the factory ----------------------------------------------------------------------------------------------------

TCriadorComponentes::TCriadorComponentes(QObject* Dono, QWidget* Pai) : m_dono(Dono), m_pai(Pai) {}

// Removes the placed widgets even when the parent panel lives on.
TCriadorComponentes::~TCriadorComponentes()
{
    Limpar();
}

// Every control goes through here: the declaration is built as a small widget of its own, moved
// under the panel and placed at the given pixel position. The returned part is the container, so
// callers look up the control inside it by object name.
QWidget* TCriadorComponentes::Colocar(const TDeclaracaoTela& Declaracao, int Esquerda, int Topo)
{
    // Made on first use and again after Limpar, which drops it.
    if (!m_construtor) {
        m_construtor = std::make_unique<TConstrutorTela>(m_dono);
        m_construtor->DescricoesCorInformacao = true;
    }
    QWidget* parte = m_construtor->ConstruirParte(Declaracao);
    parte->setParent(m_pai);
    parte->layout()->setSpacing(0);
    parte->adjustSize();
    parte->move(Esquerda, Topo);
    // Qt hides a widget when its parent changes, so without this the part would stay invisible on
    // a panel already on screen.
    parte->show();
    m_partes << parte;
    return parte;
}

void TCriadorComponentes::Limpar()
{
    // A part already destroyed along with its parent reads as null through QPointer, and deleting
    // null does nothing, so no part is deleted twice.
    for (const QPointer<QWidget>& p : m_partes)
        delete p.data();
    m_partes.clear();
    m_construtor.reset();
}

// The smallest rectangle round all living parts, in the panel's coordinates. With no parts it is a
// null QRect, whose right and bottom are -1.
QRect TCriadorComponentes::Ocupado() const
{
    QRect r;
    for (const QPointer<QWidget>& p : m_partes)
        if (p)
            r = r.united(p->geometry());
    return r;
}

QLabel* TCriadorComponentes::CriarLabel(const QString& Nome, const QString& Legenda, int Topo, int Esquerda)
{
    const QByteArray n = N(Nome), t = N(Legenda);
    QWidget* parte = Colocar(TDeclaracaoTela{Rotulo(n.constData(), t.constData())}, Esquerda, Topo);
    return parte->findChild<QLabel*>(Nome);
}

QLineEdit* TCriadorComponentes::CriarEdit(const QString& Nome, int Esquerda, int Largura, int Topo, bool SomenteNumero)
{
    const QByteArray n = N(Nome);
    // A width of zero or less becomes 1, so a filter without a usable width still gets a control.
    TItem e = Edit(n.constData()).Largura(qMax(Largura, 1)).Ajuste([SomenteNumero](QWidget* w) {
        TCompCtrl* c = TCompCtrl::Create(w);
        if (SomenteNumero)
            c->FiltrarNumerico();
    });
    QWidget* parte = Colocar(TDeclaracaoTela{e}, Esquerda, Topo);
    return parte->findChild<QLineEdit*>(Nome);
}

QWidget* TCriadorComponentes::CriarDataHora(const QString& Nome, int Esquerda, int Largura, int Topo)
{
    const QByteArray n = N(Nome);
    QWidget* parte = Colocar(TDeclaracaoTela{SeletorData(n.constData()).Largura(Largura).Ajuste([](QWidget* w) {
                                 TCompCtrl::Create(w);
                             })},
                             Esquerda, Topo);
    auto* d = parte->findChild<QDateEdit*>(Nome);
    // Starts at the server's date, so a wrong clock on the workstation does not affect the
    // default.
    if (d)
        d->setDate(ObterDataHoraServidor().date());
    return d;
}

QComboBox* TCriadorComponentes::CriarComboBox(const QString& Nome, int Esquerda, const QStringList& Itens, int Largura,
                                             int Topo)
{
    const QByteArray n = N(Nome);
    QWidget* parte = Colocar(TDeclaracaoTela{Combo(n.constData(), "").Itens(Itens).Largura(qMax(Largura, 1)).Ajuste(
                                 [](QWidget* w) { TCompCtrl::Create(w); })},
                             Esquerda, Topo);
    auto* c = parte->findChild<QComboBox*>(Nome);
    if (c) {
        c->setEditable(false);
        // The first item is preselected; an empty list leaves the index at -1, and ObterValor then
        // reports "-1".
        c->setCurrentIndex(Itens.isEmpty() ? -1 : 0);
    }
    return c;
}

// The caption is drawn by the group box itself, so no separate label is made. Height and width are
// applied after the part is built, with at least 1 pixel each.
QGroupBox* TCriadorComponentes::CriarRadioGroup(const QString& Nome, int Esquerda, const QStringList& Itens,
                                               const QString& Legenda, int Colunas, int Altura, int Largura, int Topo)
{
    const QByteArray n = N(Nome), t = N(Legenda);
    QWidget* parte = Colocar(TDeclaracaoTela{Opcoes(n.constData(), "", t.constData())
                                                 .Itens(Itens)
                                                 .ColunasItens(qMax(Colunas, 1))
                                                 .Ajuste([](QWidget* w) { TCompCtrl::Create(w); })},
                             Esquerda, Topo);
    auto* g = parte->findChild<QGroupBox*>(Nome);
    if (g) {
        g->setFixedSize(qMax(Largura, 1), qMax(Altura, 1));
        // The buttons are found by the group's name plus an index, so the first one of "Tipo" is
        // "Tipo_0". Checking it means the group starts with a choice.
        if (auto* b = g->findChild<QRadioButton*>(Nome + QStringLiteral("_0")))
            b->setChecked(true);
        // Colocar measured the part before the group got its fixed size, so it is measured again;
        // otherwise the group could be cut off.
        parte->adjustSize();
    }
    return g;
}

// Builds a code edit, a search button and a description edit as one part. For the name "Cli" they
// are EditCodCli, bbCli and EditDesCli, and the code edit is returned, as it holds the filter's
// value.
QLineEdit* TCriadorComponentes::CriarBusca(const QString& Nome, int Esquerda, int Largura, int LarguraDescricao,
                                           int Topo, const TLookupTela& Lookup)
{
    const QByteArray codigo = N(QStringLiteral("EditCod") + Nome), botao = N(QStringLiteral("bb") + Nome),
                     descricao = N(QStringLiteral("EditDes") + Nome);
    QWidget* parte = Colocar(TDeclaracaoTela{Edit(codigo.constData())
                                                 .Largura(qMax(Largura, 1))
                                                 .Lookup(Lookup, botao.constData(), {{descricao.constData(), 1}})},
                             Esquerda, Topo);
    auto* d = parte->findChild<QLineEdit*>(QString::fromUtf8(descricao));
    if (d) {
        d->setFixedWidth(qMax(LarguraDescricao, 0));
        // With no width the description is hidden but still exists, so the lookup keeps the
        // control it was bound to.
        d->setVisible(LarguraDescricao > 0);
        // Description and button are left out of the focus order, so Tab goes from one code edit
        // to the next filter.
        d->setFocusPolicy(Qt::NoFocus);
    }
    if (auto* b = parte->findChild<QWidget*>(QString::fromUtf8(botao))) {
        b->setFixedSize(24, 21);
        b->setFocusPolicy(Qt::NoFocus);
    }
    if (auto* g = qobject_cast<QGridLayout*>(parte->layout())) {
        g->setHorizontalSpacing(2);
    }
    parte->adjustSize();
    return parte->findChild<QLineEdit*>(QString::fromUtf8(codigo));
}

// ---- the filters ----------------------------------------------------------------------------------------------------

TFiltroJasper::TFiltroJasper(const TItemRelatorioJasper& Item, TCriadorComponentes& Criador)
    : Nome(Item.Nome()), m_item(Item), m_criador(Criador)
{
}

int TFiltroJasper::Num(const char* Propriedade, int Padrao) const
{
    return m_item.Numero(QString::fromLatin1(Propriedade), Padrao);
}

QString TFiltroJasper::Prop(const char* Propriedade) const
{
    return m_item.ObterPropriedade(QString::fromLatin1(Propriedade));
}

// The label sits at PosY and the input 15 pixels below it: with PosY 40 the edit is at 55. The
// date, selection and search filters use the same offset.
void TFCampoValor::Criar()
{
    m_criador.CriarLabel(QStringLiteral("Label") + Nome, Prop("Rotulo"), Num("PosY"), Num("PosX"));
    m_edit = m_criador.CriarEdit(QStringLiteral("Edit") + Nome, Num("PosX"), Num("Largura"), Num("PosY") + 15,
                                 Prop("SomenteNumero") == QLatin1String("S"));
}

TFJParamValor TFCampoValor::ObterValor() const
{
    return {Nome, m_edit ? m_edit->text() : QString()};
}

void TFCampoData::Criar()
{
    m_criador.CriarLabel(QStringLiteral("Label") + Nome, Prop("Rotulo"), Num("PosY"), Num("PosX"));
    m_data = m_criador.CriarDataHora(QStringLiteral("DTP") + Nome, Num("PosX"), 100, Num("PosY") + 15);
}

// The date goes out as ISO text whatever the display format, so 5 March 2024 becomes "2024-03-05";
// without a date control the value is empty.
TFJParamValor TFCampoData::ObterValor() const
{
    const auto* d = qobject_cast<const QDateEdit*>(m_data.data());
    return {Nome, d ? d->date().toString(QStringLiteral("yyyy-MM-dd")) : QString()};
}

void TFCampoSelecao::Criar()
{
    m_criador.CriarLabel(QStringLiteral("Label") + Nome, Prop("Rotulo"), Num("PosY"), Num("PosX"));
    m_combo = m_criador.CriarComboBox(QStringLiteral("ComboBox") + Nome, Num("PosX"), m_item.Linhas(QStringLiteral("Itens")),
                                      Num("Largura"), Num("PosY") + 15);
}

// The value is the zero-based position, not the item's text: the second item gives "1". Reordering
// the stored items therefore changes what a report receives.
TFJParamValor TFCampoSelecao::ObterValor() const
{
    return {Nome, QString::number(m_combo ? m_combo->currentIndex() : -1)};
}

void TFCampoRadio::Criar()
{
    m_grupo = m_criador.CriarRadioGroup(QStringLiteral("Radio") + Nome, Num("PosX"), m_item.Linhas(QStringLiteral("Itens")),
                                        Prop("Rotulo"), Num("QtdeColunas", 1), Num("Altura", 20), Num("Largura"),
                                        Num("PosY"));
}

// Also a position, but a negative index is raised to 0, so unlike the combo box this filter does
// not report "-1".
TFJParamValor TFCampoRadio::ObterValor() const
{
    return {Nome, QString::number(m_grupo ? qMax(0, m_grupo->property("ItemIndex").toInt()) : 0)};
}

// The lookup is built once from the item's SQL and belongs to the filter; Criar passes it by name
// to the factory, and each rebuild uses the same one.
TFCampoBusca::TFCampoBusca(const TItemRelatorioJasper& Item, TCriadorComponentes& Criador)
    : TFiltroJasper(Item, Criador), m_lookup(Item.ObterPropriedade(QStringLiteral("SQL")))
{
}

void TFCampoBusca::Criar()
{
    m_criador.CriarLabel(QStringLiteral("Label") + Nome, Prop("Rotulo"), Num("PosY"), Num("PosX"));
    m_codigo = m_criador.CriarBusca(Nome, Num("PosX"), Num("Largura"), Num("Largura2"), Num("PosY") + 15, m_lookup);
}

TFJParamValor TFCampoBusca::ObterValor() const
{
    return {Nome, m_codigo ? m_codigo->text() : QString()};
}

// ---- a user's SELECT as a lookup -------------------------------------------------------------------------------------

TLookupSQLUsuario::TLookupSQLUsuario(const QString& SQL) : m_sql(SQLBuscaUsuario(SQL)) {}

void TLookupSQLUsuario::Ligar(QLineEdit* codigo, const QList<QLineEdit*>& descricoes, QAbstractButton* botao,
                              TDataSource*) const
{
    auto* l = new TCriadorLookup(codigo, descricoes, botao, TCriadorSQL::CreateSelect(m_sql).Callback());
    // Typed by one user, run for every user: on the read-only reporting role only, one bound statement at a time.
    // Without that role (no password configured) the screen does not open: the text never runs on dbkuo.
    l->Banco = &BancoConsultaRelatorios();
}

// The lookup yields a list when the value is a variant list and a single text otherwise; both are
// returned as a string list. A SELECT from which no code query can be derived gives an empty list
// without touching the database.
QStringList TLookupSQLUsuario::Descricoes(const QVariant& codigo, const TDataSet*) const
{
    const TCriadorSQL sql = TCriadorSQL::CreateSelect(m_sql);
    if (sql.SQLCodigo().isEmpty())
        return {};
    const QVariant v = AbrirConsultaValor(BancoConsultaRelatorios(), sql.SQLCodigo(), codigo);
    QStringList r;
    if (v.typeId() == QMetaType::QVariantList)
        for (const QVariant& x : v.toList())
            r << x.toString();
    else
        r << v.toString();
    return r;
}

// Without a code query the answer is false, so no code counts as existing.
bool TLookupSQLUsuario::Existe(const QVariant& codigo, const TDataSet*) const
{
    const TCriadorSQL sql = TCriadorSQL::CreateSelect(m_sql);
    return !sql.SQLCodigo().isEmpty() && ExisteRegistro(BancoConsultaRelatorios(), sql.SQLCodigo(), codigo);
}

// ---- the builder ----------------------------------------------------------------------------------------------------

TCriadorFiltrosJasper::TCriadorFiltrosJasper(QObject* Dono, QWidget* Pai) : m_criador(Dono, Pai) {}

// The body runs before the members are destroyed, so the controls go while the filters and their
// lookups are still alive.
TCriadorFiltrosJasper::~TCriadorFiltrosJasper()
{
    m_criador.Limpar();
}

// Makes the filter objects only; nothing appears on the panel until Montar.
void TCriadorFiltrosJasper::CriarFiltros(const TDadosRelatorioJasper& Dados)
{
    // The parts of the old filters go with them: a lookup's controls never outlive the filter that binds them.
    m_criador.Limpar();
    m_filtros.clear();
    for (size_t i = 0; i < Dados.Items.size(); ++i) {
        const TItemRelatorioJasper& item = *Dados.Items[i];
        // The class name listed for this position wins; the item's own class is used when the list
        // has no entry there.
        const QString classe = Dados.ClasseItems.value(qsizetype(i), item.Classe());
        std::unique_ptr<TFiltroJasper> f;
        if (classe == QLatin1String("TItemCampoValor"))
            f = std::make_unique<TFCampoValor>(item, m_criador);
        else if (classe == QLatin1String("TItemCampoData"))
            f = std::make_unique<TFCampoData>(item, m_criador);
        else if (classe == QLatin1String("TItemCampoSelecao"))
            f = std::make_unique<TFCampoSelecao>(item, m_criador);
        else if (classe == QLatin1String("TItemCampoRadio"))
            f = std::make_unique<TFCampoRadio>(item, m_criador);
        else if (classe == QLatin1String("TItemCampoBusca"))
            f = std::make_unique<TFCampoBusca>(item, m_criador);
        // An item of another class is skipped, so there can be fewer filters than items and
        // positions in the two lists need not match.
        if (f)
            m_filtros.push_back(std::move(f));
    }
}

// Removes the controls but keeps the filters, so Montar can build them again.
void TCriadorFiltrosJasper::Limpar()
{
    m_criador.Limpar();
}

// Clearing first makes a repeated call replace the controls instead of stacking a second set on
// top.
void TCriadorFiltrosJasper::Montar()
{
    Limpar();
    for (const auto& f : m_filtros)
        f->Criar();
    if (QWidget* pai = m_criador.Pai()) {
        const QRect r = m_criador.Ocupado();
        // Keeps a margin past the last control so that a scrolling parent can reach it all: an
        // occupied area ending at right 159 and bottom 54 gives a minimum of 169 by 64.
        pai->setMinimumSize(r.right() + 10, r.bottom() + 10);
    }
}

// One value per filter, in the order of the report's items.
std::vector<TFJParamValor> TCriadorFiltrosJasper::ObterValores() const
{
    std::vector<TFJParamValor> v;
    for (const auto& f : m_filtros)
        v.push_back(f->ObterValor());
    return v;
}

} // namespace tavoren
