/*
 * Runs the prospect screen: turns the filter fields into a TFiltroProspect, opens the matching
 * clients in QueryCli and follows the cursor down to the visits and their text. Control passes
 * through AfterScroll events: a move in QueryCli makes lerVisitas reopen QVisitas, and a move in
 * QVisitas rewrites MemoVisita. Removal works on the open result, taking the rows whose check
 * field is X, and closes that result on success. The widget pointers start null, so
 * Componentes.Construir has to run before anything touches them.
 */
#include "UnFormAdmProspect.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// A code counts only when it is a whole number above zero: " 12 " gives 12, while a blank field,
// "0" or "abc" gives nullopt.
std::optional<int> codigo(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok && v > 0 ? std::optional<int>(v) : std::nullopt;
}

std::optional<double> numero(const QLineEdit* e)
{
    if (e->text().trimmed().isEmpty())
        return std::nullopt;
    return QString(e->text().trimmed()).replace(u',', u'.').toDouble();
}

} // namespace

TFormAdmProspect::TFormAdmProspect(QWidget* parent)
    : TFormBase(parent), DsCli(&QueryCli, false), DsVisitas(&QVisitas, false)
{
    QueryCli.Name = QStringLiteral("QueryCli");
    QVisitas.Name = QStringLiteral("QVisitas");
    QueryCli.SetCachedUpdates(true);
    // The inner join leaves out visits whose vendor code has no row in par. Anything but 'I' in
    // visitas_nat, null included, reads as Externa.
    QVisitas.SetSQL(QStringLiteral(
        "select visitas_cod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor_realizou, "
        "vend_reali.pardes as vend_realizou, case when visitas_nat = 'I' then 'Interna' else 'Externa' end as "
        "natureza, case when visitas_tentativa = 'S' then 'Sim' else 'Não' end as tentativa, visitas_obs from visitas "
        "join par vend_reali on visitas_cod_vendedor_realizou = vend_reali.parcod where visitas_cliparcod = :0 order "
        "by visitas_data_realizacao desc"));
    Componentes.Construir(AreaCliente(), DeclaracaoFormAdmProspect(), {{"cli", &DsCli}, {"visitas", &DsVisitas}});
    ComboOrdem->addItems(OrdensProspects());
    ComboOrdem->setCurrentIndex(1);
    EditLimite->setText(QStringLiteral("1000"));
    CheckQualquerData->setChecked(true);
    const QDate hoje = ObterDataHoraServidor().date();
    DataIni->setDate(hoje);
    DataFim->setDate(hoje);
    for (QLineEdit* e : {EditAnimais1, EditAnimais2, EditLimite})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(EditUF)->OnKeyPress = [](QWidget*, QChar& k) {
        FiltrarTeclaLetra(k);
        k = k.toUpper();
    };
    // The lambda reads EditUF when the lookup asks for its values, so the municipality search
    // follows the state typed at that moment.
    if (auto* l = EditMunicipio->findChild<TCriadorLookup*>())
        l->ValoresTela = [this] { return QVariantList{EditUF->text().trimmed().toUpper()}; };
    Marcacao = new TGridCustomizado(DBGrid1);
    // Column 0 must stay the check column of the grid declaration, as ToolButton1Click reads its
    // marks from that field.
    Marcacao->DefinirColunaMarcacao(DBGrid1->Columns(0));
    Marcacao->TituloBusca = QStringLiteral("Busca de Cliente");
    Marcacao->MensagemNaoEncontrado = QStringLiteral("Cliente não encontrado.");
    Marcacao->PerguntarPeloTitulo = true;
    QueryCli.AfterScroll = [this](TDataSet&) { lerVisitas(); };
    QVisitas.AfterScroll = [this](TDataSet& d) {
        MemoVisita->clear();
        if (!d.Active() || d.IsEmpty())
            return;
        MemoVisita->setPlainText(
            QStringList{QStringLiteral("Cod :") + d[u"visitas_cod"].AsString(),
                        QStringLiteral("Data de Agendamento :") + d[u"visitas_data_agendamento"].AsString(),
                        QStringLiteral("Data de Realização :") + d[u"visitas_data_realizacao"].AsString(),
                        QStringLiteral("Vendedor que Realizou :") + d[u"visitas_cod_vendedor_realizou"].AsString() +
                            QStringLiteral(" - ") + d[u"vend_realizou"].AsString(),
                        QStringLiteral("Natureza :") + d[u"natureza"].AsString(),
                        QStringLiteral("Tentativa :") + d[u"tentativa"].AsString(),
                        QStringLiteral("Observação :") + d[u"visitas_obs"].AsString()}
                .join(u'\n'));
    };
    // The change handler otherwise waits for the user to change the combo, so this call hides the
    // second animal field from the start.
    ComboFlagQtdeChange();
    PageControl1->setCurrentIndex(0);
}

TFormAdmProspect::~TFormAdmProspect() = default;

void TFormAdmProspect::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
    PageControl1->setCurrentIndex(0);
}

void TFormAdmProspect::ComboFlagQtdeChange()
{
    const bool entre = ComboFlagQtde->currentIndex() == 2;
    EditAnimais2->setVisible(entre);
    if (auto* l = Componentes.Controle<QLabel>(QStringLiteral("LabelAnimaisE")))
        l->setVisible(entre);
}

TFiltroProspect TFormAdmProspect::Filtro() const
{
    TFiltroProspect f;
    f.Cliente = codigo(EditCliente);
    f.Vendedor = codigo(EditVendedor);
    f.VendedorAlternativo = codigo(EditVendedorAlt);
    f.Municipio = codigo(EditMunicipio);
    f.Grupo = codigo(EditGrupo);
    f.Localidade = codigo(EditLocalidade);
    f.Ramo = codigo(EditRamo);
    f.UF = EditUF->text();
    f.EnderecoEntrega = ComboEndereco->currentIndex() == 1;
    f.QualquerData = CheckQualquerData->isChecked();
    f.CadastroDe = DataIni->date();
    f.CadastroAte = DataFim->date();
    f.ComparacaoAnimais = ComboFlagQtde->currentIndex();
    f.Animais1 = numero(EditAnimais1);
    // The second number is read only for "Entre :" (index 2), so a value left in the hidden field
    // has no effect.
    f.Animais2 = f.ComparacaoAnimais == 2 ? numero(EditAnimais2) : std::nullopt;
    f.Documento = ComboDocumento->currentIndex();
    f.Ordem = ComboOrdem->currentIndex();
    f.Decrescente = ComboDirecao->currentIndex() == 1;
    bool ok = false;
    const int limite = EditLimite->text().trimmed().toInt(&ok);
    // Blank or non-numeric text keeps the limit that TFiltroProspect starts with.
    if (ok)
        f.Limite = limite;
    return f;
}

void TFormAdmProspect::tbSelecionarClick()
{
    const TTrechoSQL s = SQLProspects(Filtro());
    QueryCli.Close();
    // Pending cached changes, which belong to the old result, are dropped before the new SQL is
    // set.
    QueryCli.CancelUpdates();
    QueryCli.SetSQL(s.Texto);
    QueryCli.Open(s.Parametros());
    StatusBar1->DefinirTextoPainel(1, QString::number(QueryCli.RecordCount()));
    PageControl1->setCurrentIndex(1);
}

void TFormAdmProspect::lerVisitas()
{
    // Closing and clearing come before the test, so an empty client list leaves no visits of the
    // previous client on screen.
    QVisitas.Close();
    MemoVisita->clear();
    if (!QueryCli.Active() || QueryCli.IsEmpty())
        return;
    QVisitas.Open(QueryCli[u"cliparcod"].AsInteger());
}

bool TFormAdmProspect::ToolButton1Click()
{
    if (!QueryCli.Active() || QueryCli.IsEmpty())
        return true;
    QList<TProspect> marcados;
    // The visitor reads the fields of the record being visited, so marks are gathered from the
    // entire result and not just from the row at the cursor.
    QueryCli.VisitarRegistros([&](bool) {
        if (QueryCli[u"check"].AsString() == u"X")
            marcados << TProspect{QueryCli[u"cliparcod"].AsInteger(), QueryCli[u"pardes"].AsString(),
                                  QueryCli[u"parcnpjcpf"].AsString()};
    });
    try {
        ExcluirProspects(dbkuo(), marcados);
    } catch (const std::exception& e) {
        // Nothing was removed: the list stays as it is, marks included.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    // The result is closed, not reread; the user sees clients again after the next Selecionar.
    QueryCli.Close();
    QVisitas.Close();
    MemoVisita->clear();
    return true;
}

} // namespace tavoren
