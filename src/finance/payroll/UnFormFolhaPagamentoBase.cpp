/*
 * Drives the screen that the payroll variants share. The variant's constructor calls Montar, which
 * builds the components over the data module, wires the toolbar and installs two callbacks. One,
 * on a change of record, copies the payroll into the header controls and opens its employees; the
 * other, on a change of state, decides what can be typed and which buttons work. The toolbar
 * handlers act through the module, and m_ano and m_mes carry the period from them to the employee
 * list.
 */
#include "UnFormFolhaPagamentoBase.h"

#include "EventosFolha.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/FormProcesso.h"
#include "framework/widgets/TotalColuna.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/UnRelatorioJasper.h"

#include <QToolButton>

#include <stdexcept>

namespace tavoren {

namespace {

// Shown in brackets in the title band, whose declared text FormShow replaces.
const char* const kVersao = "v16.05.10.01";

// The months still free: the year, " - " and the month's number (characters 8 and 9 the month), year, name; the
// latest first. A click on a column's title sorts the list by it in place of the order's first key: the year again
// at the end keeps the latest first among the rows alike in that column (the same month of every year).
const char* const kMesesDisponiveis =
    "select cast(ano as varchar(4)) || ' - ' || mescod as cod, ano, mesdes as mes from vw_folhasdisponiveis "
    "where cast(ano as varchar(4)) like :0 order by ano desc, mescod desc, ano desc";

// The text searched is matched against the description. Any status other than 'G', null included,
// is listed as "Aberta".
const char* const kListagem =
    "select folhacod, cast(folhades as varchar(20)) as folhades, case folhames when 1 then 'Janeiro' when 2 then "
    "'Fevereiro' when 3 then 'Março' when 4 then 'Abril' when 5 then 'Maio' when 6 then 'Junho' when 7 then 'Julho' "
    "when 8 then 'Agosto' when 9 then 'Setembro' when 10 then 'Outubro' when 11 then 'Novembro' when 12 then "
    "'Dezembro' else '' end as mes, folhaano, case when folhasta = 'G' then 'Gerada' else 'Aberta' end as status "
    "from folha where folhades like :0 order by folhaano desc, folhames desc, folhaano desc";

// White marks a column that can be typed in at this moment, the tinted colour one that can only be
// read.
const QColor kCorEntrada(Qt::white);
const QColor kCorInformacao(0xFF, 0xFF, 0xE1);

} // namespace

// Nothing is built here: Modulo() is still pure virtual while this constructor runs, so Montar has
// to wait for the derived constructor to create its module.
TFormFolhaPagamentoBase::TFormFolhaPagamentoBase(QWidget* parent) : TFormCRUD(parent)
{
}

TFormFolhaPagamentoBase::~TFormFolhaPagamentoBase() = default;

// Totais holds the captions in the order of the module's CamposTotais(). Construir comes first
// because it fills DBGridItens, cbMes and the other component pointers used below.
void TFormFolhaPagamentoBase::Montar(const TDeclaracaoTela& Declaracao, QStringList Totais)
{
    TDMFolhaPagamentoBase& dm = Modulo();
    Componentes.Construir(AreaCliente(), Declaracao, {{"folha", &dm.DsFolha}, {"ifolha", &dm.DsIFolha}});
    // The marked rows' totals, following the marks and values as they are typed, saved or not.
    const QStringList campos = dm.CamposTotais();
    // Caption, field and label are paired by position, stopping at the shorter list: i = 0 takes
    // "LabelTotal1", the first name TotaisFolhaPagamento gives. A new total must therefore take
    // the same place in all three.
    for (int i = 0; i < Totais.size() && i < campos.size(); ++i) {
        auto* rotulo = Componentes.Controle<QLabel>(QStringLiteral("LabelTotal%1").arg(i + 1));
        LabelsTotais << rotulo;
        (new TTotalColuna(rotulo, dm.QIFolha, campos[i], Totais[i].trimmed() + u' '))
            ->DefinirMarca(QStringLiteral("chk"));
    }
    for (QToolButton* b : {tbListagem, tbCopiar, tbAjuda})
        b->hide();
    tbImprimir->setText(QStringLiteral("Imprimir"));
    tbGerar = AdicionarBotao(QStringLiteral("tbGerar"), {QStringLiteral("&Gerar")});
    connect(tbNovo, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbExcluirClick);
    connect(tbGerar, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbGerarClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbBuscarClick);
    connect(tbImprimir, &QToolButton::clicked, this, &TFormFolhaPagamentoBase::tbImprimirClick);
    m_grade = new TGridCustomizado(DBGridItens);
    // Column 0 is "chk" in both screens' declarations and has to stay first;
    // AjustarColunasEditaveis skips it for that reason.
    m_grade->DefinirColunaMarcacao(DBGridItens->Columns(0));
    cbMes->setCurrentIndex(0);
    // Installed last, since the callbacks use tbGerar, cbMes and the grid, which exist only after
    // the steps above.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { AoMudarDeRegistro(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { AoMudarEstado(); };
}

void TFormFolhaPagamentoBase::FormShow()
{
    TFormCRUD::FormShow();
    if (auto* faixa = Componentes.Controle<QLabel>(QStringLiteral("PanelTitulo")))
        faixa->setText(QStringLiteral("FOLHA DE PAGAMENTO [") + QLatin1String(kVersao) + u']');
    PrepararTela(this, nullptr);
    // No payroll shown yet: the picker shows today.
    if (Modulo().Codigo() <= 0 && !Editando())
        DTPVencimento->setDate(ObterDataHoraServidor().date());
    // Sets the grid and the buttons for the state in which the screen opens, without waiting for a
    // change of state.
    AoMudarEstado();
}

void TFormFolhaPagamentoBase::InformarProcesso(const QString& Texto, int Tipo)
{
    // With no processing window open the message is dropped.
    if (TFormProcesso* p = FormProcesso())
        p->EscreverMensagem(Texto, Tipo);
}

void TFormFolhaPagamentoBase::MostrarErro(const std::exception& e)
{
    // Data set errors have their own presentation, an EAbort ends the operation silently, and any
    // other exception becomes a warning with its text read as UTF-8.
    if (const auto* d = dynamic_cast<const TExcecaoDataSet*>(&e))
        MostrarExcecaoDataSet(*d);
    else if (!dynamic_cast<const EAbort*>(&e))
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
}

// ---- a payroll becomes current, the state changes ----------------------------------------------------------------

void TFormFolhaPagamentoBase::AoMudarDeRegistro()
{
    TDMFolhaPagamentoBase& dm = Modulo();
    TDataSet& f = dm.QFolha;
    // The variant's step runs before the header is filled and the employees are opened.
    AoMudarDeRegistroFolha();
    // The combo's index is the month's number, so index 0 means no month chosen and 3 is March.
    cbMes->setCurrentIndex(0);
    if (dm.Codigo() > 0) {
        cbMes->setCurrentIndex(f[u"folhames"].AsInteger());
        DTPVencimento->setDate(f[u"folhadtvenc"].AsDate());
        EditMes->setText(cbMes->currentText());
        m_ano = f[u"folhaano"].AsInteger();
        m_mes = f[u"folhames"].AsInteger();
    }
    // Without a saved payroll m_ano and m_mes keep their last values; tbNovoClick relies on this
    // to open the employees of the month just picked.
    dm.AbrirItens(m_mes, m_ano);
}

void TFormFolhaPagamentoBase::AoMudarEstado()
{
    // There is nothing to adjust until Montar has built the grid.
    if (!DBGridItens)
        return;
    TDMFolhaPagamentoBase& dm = Modulo();
    const bool editando = Editando();
    DBGridItens->SetReadOnly(!editando);
    // Never enabled: the month comes from the list of free months or from the payroll loaded, and
    // the combo only holds its number.
    cbMes->setEnabled(false);
    DTPVencimento->setEnabled(editando);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    dm.DsIFolha.AutoEdit = editando;
    // Locked on the field itself, because the column loop leaves the mark's column alone. The
    // field may not exist yet, hence the test.
    if (TField* marca = dm.QIFolha.FindField(u"chk"))
        marca->SetReadOnly(!editando);
    AjustarColunasEditaveis(editando);
    AoMudarEstadoFolha(editando);
    // Last, from the payroll alone: only a saved payroll still open is generated, altered or deleted (the rights
    // to alter and delete still apply).
    const bool aberta = !editando && dm.Aberta();
    tbGerar->setEnabled(aberta);
    tbAlterar->setEnabled(aberta && PodeAlterar());
    tbExcluir->setEnabled(aberta && PodeExcluir());
}

void TFormFolhaPagamentoBase::AjustarColunasEditaveis(bool Editando)
{
    const QStringList entrada = CamposEntrada();
    // A column opens only if the variant lists its field and the payroll is being edited. On the
    // complete screen "adiantsalario" is not listed, so it stays tinted and read only even while
    // editing.
    for (int i = 1; i < DBGridItens->ColumnCount(); ++i) {
        TColumn* c = DBGridItens->Columns(i);
        const bool entra = entrada.contains(c->FieldName, Qt::CaseInsensitive);
        c->SetReadOnly(!(entra && Editando));
        c->SetColor(entra && Editando ? kCorEntrada : kCorInformacao);
    }
}

// ---- the toolbar -------------------------------------------------------------------------------------------------

bool TFormFolhaPagamentoBase::EscolherMesDisponivel()
{
    // Emptied first so that an earlier choice can't pass for a new one when the list is closed
    // without picking.
    EditMesDisponivel->clear();
    // Periods read as a calendar, the latest first.
    TFormPesquisa::Memoria().OrdemDoComando = true;
    return MostrarPesquisa(nullptr, {EditMesDisponivel}, {}, TConsultaBusca(kMesesDisponiveis), false, true, false) &&
           !EditMesDisponivel->text().isEmpty();
}

void TFormFolhaPagamentoBase::tbNovoClick()
{
    if (!EscolherMesDisponivel())
        return;
    // "2024 - 13" gives year 2024 from the first four characters and month 13 from the two
    // starting at index 7. Both are stored before Novo(), as AoMudarDeRegistro opens the employees
    // with them.
    const QString cod = EditMesDisponivel->text();
    m_ano = cod.left(4).toInt();
    m_mes = cod.mid(7, 2).trimmed().toInt();
    // The new row lists every active employee with the register's defaults and the month's advances.
    Controle()->Novo();
    TDataSet& f = Modulo().QFolha;
    f[u"folhaano"].SetAsInteger(m_ano);
    f[u"folhames"].SetAsInteger(m_mes);
    // Set again after Novo(), since AoMudarDeRegistro puts the combo back to 0 for a payroll
    // without a code.
    cbMes->setCurrentIndex(m_mes);
    EditMes->setText(cbMes->currentText());
    DTPVencimento->setDate(CalcularVencimentoPadrao(m_ano, ObterMesReferencia(m_mes)));
    f[u"folhades"].SetAsString(NomeMesFolha(m_mes) + QStringLiteral(" de ") + QString::number(m_ano));
}

void TFormFolhaPagamentoBase::tbAlterarClick()
{
    // Tested here too, so the rule holds even when the handler is called other than by its button.
    if (!Modulo().Aberta())
        return;
    Controle()->Alterar();
}

void TFormFolhaPagamentoBase::tbGravarClick()
{
    TDMFolhaPagamentoBase& dm = Modulo();
    if (!dm.QFolha.IsEditing())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar esta Folha de Pagamento?"), tmConfirmacao) !=
        mrYes)
        return;
    TAguarde aguarde(2);
    try {
        // Lives only inside the try block, so the list's controls are released before an error is
        // shown or the saved payroll is reloaded.
        TControlesDesligados lista(dm.QIFolha);
        // Thrown rather than shown here, so that a missing month takes the same way out as a
        // refused save.
        if (cbMes->currentIndex() <= 0)
            throw std::runtime_error("Selecione o Mês");
        TDataSet& f = dm.QFolha;
        f[u"folhames"].SetAsInteger(cbMes->currentIndex());
        f[u"folhadtvenc"].SetAsDate(DTPVencimento->date());
        dm.Gravar();
    } catch (const std::exception& e) {
        // The waiting window is closed before the message appears.
        FecharAguarde();
        MostrarErro(e);
        return;
    }
    // The payroll as saved: its employees, totals and buttons.
    dm.QFolha.ExecutarAposRolagem();
    AvisarGravacao(this, QStringLiteral("Folha de Pagamento gravada."));
}

void TFormFolhaPagamentoBase::tbExcluirClick()
{
    TDataSet& f = Modulo().QFolha;
    if (!Modulo().Aberta())
        return;
    ExcluirComConfirmacao(Modulo().DsFolha, f[u"folhades"].AsString(), QStringLiteral("a Folha de Pagamento"));
}

void TFormFolhaPagamentoBase::tbGerarClick()
{
    TDMFolhaPagamentoBase& dm = Modulo();
    if (!dm.Aberta() || Editando())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gerar esta Folha de Pagamento?"), tmConfirmacao) !=
        mrYes)
        return;
    // Kept so that success and failure both reopen this same payroll, showing it as the database
    // holds it after the run.
    const int folha = dm.Codigo();
    try {
        TProcessamento([this] { GerarFolha(); }).Executar();
    } catch (const std::exception& e) {
        MostrarErro(e);
        dm.Abrir(folha);
        return;
    }
    dm.Abrir(folha);
    AoMudarEstado();
    MostrarMensagem(QStringLiteral("Folha de Pagamento:\"") + dm.QFolha[u"folhades"].AsString() +
                        QStringLiteral("\" gerada com sucesso."),
                    tmInformacao);
}

void TFormFolhaPagamentoBase::tbBuscarClick()
{
    TDMFolhaPagamentoBase& dm = Modulo();
    TFormPesquisa::Memoria().OrdemDoComando = true;
    MostrarListagem(QString::fromUtf8(kListagem), dm.DsFolha, &dm.QFolha[u"folhades"], true);
}

void TFormFolhaPagamentoBase::tbImprimirClick()
{
    // The report receives only the payroll's code, so a payroll not yet saved has nothing to
    // print.
    const int folha = Modulo().Codigo();
    if (folha <= 0) {
        MostrarMensagem(QStringLiteral("Informe a folha de pagamento."), tmInformacao);
        return;
    }
    TRelatorioVisualizador r(Relatorio());
    r.AdicionarParametroInteiro(ParametroRelatorio(), folha);
    r.Executar(0);
}

} // namespace tavoren
