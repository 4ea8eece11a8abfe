/*
 * Runs the part of an order search that does not depend on its statement: filter controls, code
 * validation, opening the result and returning the chosen order. A derived form builds its filters
 * with ConstruirFiltros, sets its boxes and calls PrepararFiltros, in that order, since the
 * control pointers are null before the build. FormShow, the code edits and the "..." buttons then
 * all lead to the derived Selecionar, which comes back through AbrirBusca. The search column and
 * key filter kind live in a memory object owned outside the form, so the next form starts from
 * them.
 */
#include "UnPVBuscaBase.h"

#include "framework/widgets/ConstrutorTela.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"

namespace tavoren {

namespace {

// The description edits are passed in the order of these columns: pardes first, then parfan.
const char* const kClienteCodigo =
    "Select pardes,parfan from par join cli on parcod = cliparcod and parcod = :0 Order By pardes";
// The load's driver: the load is the row searched; its driver, when it has one, is described.
const char* const kCargaCodigo =
    "Select pardes,parfan from car left join par on parcod = carmotparcod where carcod = :0 Order By pardes";
const char* const kCargaLista =
    "select carcod, pardes as Descricao, parfan as Fantasia, parcnpjcpf as CNPJ from car left join par on parcod = "
    "carmotparcod where pardes like :0 order by pardes";
// There is no parsit test here, so a typed code can be described even when a seller list that
// filters on parsit leaves it out.
const char* const kVendedorCodigo =
    "Select pardes,parfan from par join rca on parcod = rcaparcod and parcod = :0 Order By pardes";

} // namespace

// The query, the memory and the two list texts are kept by reference or pointer, not copied, so
// they must outlive the form. Selecionar is not called here because the derived part does not
// exist yet; FormShow does it.
TFormPVBuscaBase::TFormPVBuscaBase(const QString& titulo, TQuery& QueryPV, TMemoriaPVBusca& memoria,
                                   const char* clienteLista, const char* vendedorLista)
    : TFormPesquisa(titulo, 1000), m_queryPV(QueryPV), m_memoria(memoria), m_clienteLista(clienteLista),
      m_vendedorLista(vendedorLista)
{
    QueryLoc.Name = QStringLiteral("QueryLoc");
    QueryLoc.DeclararDinheiro({QLatin1String(ColunasPVBusca::Total.nome), QLatin1String(ColunasPVBusca::Atendido.nome)});
    DsLoc->SetDataSet(&QueryLoc);
    DBGridB->SetDataSource(DsLoc);
}

// The key filter kind is saved only here, while the column is saved at each search.
TFormPVBuscaBase::~TFormPVBuscaBase()
{
    m_memoria.tipo = TipoBusca;
}

void TFormPVBuscaBase::AdicionarColunas(std::span<const TColunaPVBusca> colunas)
{
    for (const TColunaPVBusca& c : colunas)
        DBGridB->AdicionarColuna(QString::fromLatin1(c.nome), QString::fromUtf8(c.titulo));
}

// Keeps the order of the table, so that an index into this list is also the index of the grid
// column.
QList<TColunaBusca> TFormPVBuscaBase::ColunasBusca(std::span<const TColunaPVBusca> colunas)
{
    QList<TColunaBusca> r;
    for (const TColunaPVBusca& c : colunas)
        r.append(TColunaBusca(QString::fromLatin1(c.expressao), QString::fromLatin1(c.nome), c.busca));
    return r;
}

void TFormPVBuscaBase::PrepararFiltros()
{
    for (QDateEdit* d : {DTPVenc1, DTPVenc2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    for (QLineEdit* e : {EditDev, EditCarCod, EditRca, EditNota})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // The remembered kind is restored here, but the first AbrirBusca sets it again when it finds
    // the search column's field.
    StatusBar1->DefinirTextoPainel(0, QStringLiteral("Busca por CÓDIGO:"));
    TipoBusca = m_memoria.tipo;

    // A seller without the right to other sellers' sales searches his own.
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        // The code is validated before the edit is locked, and its text is stored as the last
        // validated one. EditRcaExit tests for read-only, while bbRCAClick relies on its button
        // being disabled, so the two settings belong together.
        EditRca->setText(ObterCodigoUsuario().toString());
        validar(EditRca, {EditRcaDes}, kVendedorCodigo, "", false);
        m_codigos[2] = EditRca->text();
        EditRca->setReadOnly(true);
        bbRCA->setEnabled(false);
    }
    // Both ends count in a "between" test: if today is the 17th, the period runs from the 10th to
    // the 17th, eight calendar days.
    const QDate hoje = QDate::currentDate();
    DTPVenc2->setDate(hoje);
    DTPVenc1->setDate(hoje.addDays(-7));
}

int TFormPVBuscaBase::ColunaBusca() const
{
    return m_memoria.coluna;
}

// The group opened here is closed by the Fim() in FimFiltros, so a derived form must join this
// part first and that one last, with its own filters in between.
std::vector<TItem> TFormPVBuscaBase::FiltrosComuns()
{
    using F = TFormPVBuscaBase;
    return {
        Tela("", "").Margens(4),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditDev", "Cliente").LarguraMaxima(80).Em(&F::EditDev).AoSair(&F::EditDevExit),
          Botao("bbDev", "...").AoClicar(&F::bbDevClick).Em(&F::bbDev),
          Edit("EditDevDes", "").Colunas(3).SomenteLeitura().Em(&F::EditDevDes),
          Edit("EditDevFan", "").Colunas(2).SomenteLeitura().Em(&F::EditDevFan),
          Linha(),
          Edit("EditCarCod", "Carregamento").LarguraMaxima(80).Em(&F::EditCarCod).AoSair(&F::EditCarCodExit),
          Botao("bbCar", "...").AoClicar(&F::bbCarClick).Em(&F::bbCar),
          Edit("EditCarMotDes", "Motorista").Colunas(3).SomenteLeitura().Em(&F::EditCarMotDes),
          Linha(),
          Edit("EditRca", "Vendedor").LarguraMaxima(80).Em(&F::EditRca).AoSair(&F::EditRcaExit),
          Botao("bbRCA", "...").AoClicar(&F::bbRCAClick).Em(&F::bbRCA),
          Edit("EditRcaDes", "").Colunas(3).SomenteLeitura().Em(&F::EditRcaDes),
          Linha(),
          Edit("EditNota", "Nota").LarguraMaxima(80).Em(&F::EditNota).AoSair(&F::EditNotaExit),
    };
}

// Selecionar is virtual, so the pointer taken from the base class still calls the derived form's
// version.
std::vector<TItem> TFormPVBuscaBase::FiltroOperacoes()
{
    using F = TFormPVBuscaBase;
    return {
        Rotulo("LabelOperacao", "Operação"),
        Check("CBG", "", "G").Em(&F::CBG).AoClicar(&F::Selecionar),
        Check("CBGC", "", "GC").Em(&F::CBGC).AoClicar(&F::Selecionar),
        Check("CBC", "", "C").Em(&F::CBC).AoClicar(&F::Selecionar),
    };
}

// The two dates have no change handler here; a new period takes effect at the next Selecionar, for
// instance from the button.
std::vector<TItem> TFormPVBuscaBase::FiltroPeriodo()
{
    using F = TFormPVBuscaBase;
    return {
        Rotulo("LabelPeriodo", "Período"),
        Controle<QDateEdit>("DTPVenc1").Em(&F::DTPVenc1),
        Controle<QDateEdit>("DTPVenc2").Em(&F::DTPVenc2),
    };
}

std::vector<TItem> TFormPVBuscaBase::FimFiltros()
{
    using F = TFormPVBuscaBase;
    return {
          Comando("bbSelecionar", "&Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(),
    };
}

void TFormPVBuscaBase::ConstruirFiltros(const TDeclaracaoTela& Filtros)
{
    // Lifts any height limits set on the panel, so that it can grow to the number of filter lines
    // each search declares.
    Panel2->setMinimumHeight(0);
    Panel2->setMaximumHeight(QWIDGETSIZE_MAX);
    TConstrutorTela(this).Construir(Panel2, Filtros);
}

// The leading '00' keeps the SQL valid with no box ticked, as "in ()" would be a syntax error, and
// lets each further code simply start with a comma. With AP and AA ticked the result is
// '00','AP','AA'. The codes go into the text unbound, so pass literals only.
QString TFormPVBuscaBase::CodigosMarcados(std::initializer_list<std::pair<QCheckBox*, const char*>> Caixas)
{
    QString codigos = QStringLiteral("'00'");
    for (const auto& [caixa, codigo] : Caixas)
        if (caixa->isChecked())
            codigos += QStringLiteral(",'%1'").arg(QLatin1String(codigo));
    return codigos;
}

void TFormPVBuscaBase::FiltrarCodigos(QString& Condicao, QVariantList& Valores,
                                      std::initializer_list<std::pair<QLineEdit*, const char*>> Filtros)
{
    for (const auto& [edit, filtro] : Filtros) {
        // An edit without digits adds no condition. A number too large for toLongLong is bound as
        // 0.
        const QString codigo = ExtrairDigitos(edit->text());
        if (codigo.isEmpty())
            continue;
        // The number is taken before the value is appended: with two values already in the list,
        // the next placeholder is :3 and its value lands at index 2. The caller's list must
        // therefore match a numbering that starts at :1.
        Condicao += QStringLiteral(" and %1 = :%2").arg(QLatin1String(filtro)).arg(Valores.size() + 1);
        Valores << codigo.toLongLong();
    }
}

QColor TFormPVBuscaBase::CorSituacao(int Linha, const char16_t* Campo,
                                     std::initializer_list<std::pair<const char*, QColor>> Cores)
{
    // Without a current result there is no row to read; the invalid colour returned means that
    // none is set.
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return {};
    const QString sit = QueryLoc.RecordValue(Linha, QueryLoc[Campo].Index()).toString();
    for (const auto& [situacao, cor] : Cores)
        if (sit == QString::fromUtf8(situacao))
            return cor;
    return QColor(Qt::black);
}

void TFormPVBuscaBase::GuardarColunaBusca(int coluna)
{
    m_memoria.coluna = coluna;
}

void TFormPVBuscaBase::FormShow()
{
    TFormPesquisa::FormShow();
    Timer1->start();
    // A failing first search is reported here instead of leaving FormShow, so the form still opens
    // and the filters can be corrected.
    try {
        Selecionar();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Every filter change comes through here and reopens with "%", so text typed in the grid before is
// dropped. The column is remembered only after Reabrir, so an exception there leaves the earlier
// one in place.
void TFormPVBuscaBase::AbrirBusca(TConsultaBusca& busca, int coluna, const QString& nome)
{
    busca.BuscarPor(coluna, TOrdemBusca::obDescendente);
    DefinirBusca(busca);
    StatusBar1->DefinirTextoPainel(1, QString());
    Reabrir(QStringLiteral("%"));
    // The search column made the statement's and the key filter following its kind.
    GuardarColunaBusca(coluna);
    if (const TField* campo = QueryLoc.Active() ? QueryLoc.FindField(nome) : nullptr)
        TipoBuscaCampo(campo->DataType(), TipoBusca);
    DBGridB->SetSelectedIndex(coluna);
    DBGridBColEnter();
}

void TFormPVBuscaBase::DBGridBDblClick()
{
    if (!QueryLoc.Active() || QueryLoc.IsEmpty())
        return;
    // The order of the two values is that of the caller's parameters: order number, then company.
    const QVariantList chave{QueryLoc[u"pvcod"].AsInteger(), QueryLoc[u"pvempparcod"].AsInteger()};
    m_queryPV.Close();
    m_queryPV.Open(chave);
    // OK is set only after the caller's query has opened; if that throws, the form stays open
    // without a result. The visibility test lets the method run on a form that is not shown.
    SetModalResult(mrOk);
    if (isVisible())
        close();
}

// ---- the filters' code edits ----------------------------------------------------------------------------------------

void TFormPVBuscaBase::validar(QLineEdit* codigo, const QList<QWidget*>& descricoes, const char* sqlCodigo,
                               const char* sqlLista, bool pesquisar)
{
    // The two paths serve the "..." buttons (true), which open the list, and leaving the edit
    // (false), which looks up the typed code.
    if (pesquisar)
        MostrarPesquisaControles({codigo}, descricoes, TConsultaBusca(QString::fromUtf8(sqlLista)), false, true, true);
    else
        ValidarCodigoCampo(nullptr, codigo, descricoes, QString::fromUtf8(sqlCodigo),
                           TConsultaBusca(QString::fromUtf8(sqlLista)), nullptr, true, true);
}

void TFormPVBuscaBase::EditDevExit()
{
    // Merely passing through the edit does not search again. A null QString equals an empty one,
    // so this also holds for an edit never filled; clearing a code does differ and searches
    // without that filter.
    if (EditDev->text() == m_codigos[0])
        return;
    validar(EditDev, {EditDevDes, EditDevFan}, kClienteCodigo, m_clienteLista, false);
    // Read again after validar, which is given the edit and may change its text.
    m_codigos[0] = EditDev->text();
    Selecionar();
}

void TFormPVBuscaBase::EditCarCodExit()
{
    if (EditCarCod->text() == m_codigos[1])
        return;
    validar(EditCarCod, {EditCarMotDes}, kCargaCodigo, kCargaLista, false);
    m_codigos[1] = EditCarCod->text();
    Selecionar();
}

void TFormPVBuscaBase::EditRcaExit()
{
    // A seller locked by PrepararFiltros is neither validated again nor searched again on leaving
    // the edit.
    if (EditRca->isReadOnly() || EditRca->text() == m_codigos[2])
        return;
    validar(EditRca, {EditRcaDes}, kVendedorCodigo, m_vendedorLista, false);
    m_codigos[2] = EditRca->text();
    Selecionar();
}

void TFormPVBuscaBase::bbDevClick()
{
    validar(EditDev, {EditDevDes, EditDevFan}, kClienteCodigo, m_clienteLista, true);
    // Storing the text here keeps the next exit from the edit from repeating the search. Unlike
    // the exit, the button searches even if the code is unchanged.
    m_codigos[0] = EditDev->text();
    Selecionar();
}

void TFormPVBuscaBase::bbCarClick()
{
    validar(EditCarCod, {EditCarMotDes}, kCargaCodigo, kCargaLista, true);
    m_codigos[1] = EditCarCod->text();
    Selecionar();
}

void TFormPVBuscaBase::bbRCAClick()
{
    validar(EditRca, {EditRcaDes}, kVendedorCodigo, m_vendedorLista, true);
    m_codigos[2] = EditRca->text();
    Selecionar();
}

void TFormPVBuscaBase::EditNotaExit()
{
    // The key filter works on key presses only; this also reduces text that got in otherwise, such
    // as by pasting, to its digits. No last value is kept, so each exit searches.
    EditNota->setText(ExtrairDigitos(EditNota->text()));
    Selecionar();
}

} // namespace tavoren
