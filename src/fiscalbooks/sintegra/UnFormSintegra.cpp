/*
 * Runs the Sintegra file's screen as two alternating states. In the first the clerk sets the
 * period and the inventory date; tbNovoClick then loads the inventory, if it is wanted, and moves
 * to the second, where the grid can be corrected and the file generated or Escape gives up.
 * Generating copies the controls and the grid's rows into a TOpcoesSintegra, calls the free
 * function GerarArquivoSintegra and, when that succeeds, stores the choices for the company.
 * HabilitarGeracao makes each change of state, and the enabled state of tbGerar is the record of
 * it.
 */
#include "UnFormSintegra.h"
#include "fiscalbooks/ResumoArquivoFiscal.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

namespace tavoren {

using namespace Qt::Literals::StringLiterals;

namespace {

// The total's label is also where the running total is kept: AfterPost reads this text back as a
// number, so the format must stay one that ConverterTextoNumero can read.
QString Total(double Valor) { return FormatFloat(QStringLiteral("#,##0.00"), Valor); }

} // namespace

// The query is set up before the controls are built, because the grid is bound to its data source
// by the name "inv". The stored choices come after that, since they are written into the controls.
TFormSintegra::TFormSintegra(QWidget* parent) : TFormBase(parent), DsInvPro(&QInvPro, true)
{
    DefinirAjudaF1(this, 0);
    setObjectName(QStringLiteral("FormSintegra"));
    QInvPro.Name = QStringLiteral("QInvPro");
    QInvPro.SetDatabase(&dbkuo());
    QInvPro.SetSQL(SqlInventarioSintegra());
    QInvPro.SetFieldDefs(CamposInventarioSintegra());
    // The grid's edits live in the screen only: they change what record 74 writes, never the stock closing.
    QInvPro.SetCachedUpdates(true);
    // Refusing inserts and deletes keeps the rows those of the stock closing; only their values
    // can be changed.
    QInvPro.BeforeInsert = [](TDataSet&) { Abort(); };
    QInvPro.BeforeDelete = [](TDataSet&) { Abort(); };
    // The item's value before the edit is kept for AfterPost, which corrects the total by the
    // difference instead of walking the rows again: a total of 1000 with an item going from 100 to
    // 120 becomes 1000 - 100 + 120 = 1020.
    QInvPro.BeforeEdit = [this](TDataSet& d) { m_valorAntes = d[u"vl_item"].AsFloat(); };
    QInvPro.AfterPost = [this](TDataSet& d) {
        lbValotTotal->setText(
            Total(ConverterTextoNumero(lbValotTotal->text()) - m_valorAntes + d[u"vl_item"].AsFloat()));
    };
    // The item's value is derived from quantity and unit value, so editing either one changes it.
    QInvPro.OnCalcFields = [](TDataSet& d) {
        d[u"vl_item"].SetAsFloat(d[u"qtde"].AsFloat() * d[u"vl_unit"].AsFloat());
    };

    Componentes.Construir(AreaCliente(), DeclaracaoFormSintegra(), {{"inv", &DsInvPro}});
    setWindowTitle(QStringLiteral("Sintegra"));
    EditEspecie->setMaxLength(6);
    // textEdited fires for the user's typing and not for setText, so the handler does not call
    // itself. setText moves the cursor to the end, hence the position put back: otherwise a letter
    // typed in the middle would throw the cursor out of place.
    connect(EditEspecie, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = EditEspecie->cursorPosition();
        EditEspecie->setText(t.toUpper());
        EditEspecie->setCursorPosition(cursor);
    });
    EditLocal->setFocusPolicy(Qt::NoFocus);
    // Quantity and unit value are the two columns open to editing; the others are read-only.
    for (int c = 0; c < DBGrid4->ColumnCount(); ++c) {
        TColumn* coluna = DBGrid4->Columns(c);
        coluna->SetReadOnly(coluna->FieldName != u"vl_unit"_s && coluna->FieldName != u"qtde"_s);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ComboMes, EditAno, EditEspecie, ComboNat, ComboFinalidade,
                                                      EditCodModeloNF, EditCodModeloNFDev, ComboConvenio,
                                                      ComboNatureza}) {
        TEventosControle* ev = TEventosControle::De(w);
        ev->OnEnter = [](QWidget* c) { DestacarCorCampo(c); };
        ev->OnExit = [](QWidget* c) { RestaurarCorCampo(c); };
    }
    // Position 2 is both entries and exits (see Opcoes). LerConfiguracao does not touch this
    // combo, so the screen opens with both.
    ComboNat->setCurrentIndex(2);
    LerConfiguracao();
    PageControl1->setCurrentIndex(0);
    HabilitarGeracao(false);
}

TFormSintegra::~TFormSintegra() = default;

void TFormSintegra::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this);
}

void TFormSintegra::LerConfiguracao()
{
    const TConfiguracaoSintegra c = LerConfiguracaoSintegra(dbkuo(), Sessao().Empresa);
    // A stored year below the box's minimum, such as 0, gives way to the current year. The combos
    // below do the same with positions out of range, each with its own default.
    EditAno->setValue(c.Ano >= EditAno->minimum() ? c.Ano : QDate::currentDate().year());
    ComboConvenio->setCurrentIndex(c.Convenio >= 0 && c.Convenio < ComboConvenio->count() ? c.Convenio : 2);
    EditLocal->setText(c.Pasta);
    EditEspecie->setText(c.Especie.trimmed().toUpper());
    ComboFinalidade->setCurrentIndex(c.Finalidade >= 0 && c.Finalidade < ComboFinalidade->count() ? c.Finalidade : 0);
    ComboMes->setCurrentIndex(c.Mes >= 0 && c.Mes < 12 ? c.Mes : 0);
    EditCodModeloNFDev->setText(c.ModeloDevolucao);
    EditCodModeloNF->setText(c.Modelo);
    ComboNatureza->setCurrentIndex(c.Natureza >= 0 && c.Natureza < ComboNatureza->count() ? c.Natureza : 2);
    const QDateTime hoje = QDateTime(QDate::currentDate(), QTime(0, 0));
    Dtini->setDateTime(c.Inicio.isValid() ? c.Inicio : hoje);
    Dtfim->setDateTime(c.Fim.isValid() ? c.Fim : hoje);
    // The inventory is proposed for the last day of the year before the initial date: a start in
    // March 2006 gives 31/12/2005.
    DtInventario->setDate(QDate(Dtini->date().year() - 1, 12, 31));
    // Decides which pair of period controls is shown and, in tbGerarClick, which pair is read.
    m_mensal = c.Mensal;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelMes, LabelAno, ComboMes, EditAno})
        w->setVisible(m_mensal);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelInicio, LabelFim, Dtini, Dtfim})
        w->setVisible(!m_mensal);
}

// True locks the period, the inventory choice, the finality and the folder button and opens
// tbGerar; false does the reverse. EditEspecie is not among the locked controls, so tbGerarClick
// can send the focus to it when it is empty.
void TFormSintegra::HabilitarGeracao(bool Habilitar)
{
    tbGerar->setEnabled(Habilitar);
    for (QWidget* w : std::initializer_list<QWidget*>{tbNovo, tbSair, Dtini, Dtfim, cbEnviarInv, DtInventario,
                                                      ComboFinalidade, bbLocal})
        w->setEnabled(!Habilitar);
    QPalette p = EditLocal->palette();
    p.setColor(QPalette::Base, palette().color(Habilitar ? QPalette::Button : QPalette::ToolTipBase));
    EditLocal->setPalette(p);
}

// GerarArquivoSintegra turns the button off while it works, so this is false then too and Escape
// does not offer to give up.
bool TFormSintegra::Pronto() const { return tbGerar->isEnabled(); }

void TFormSintegra::MostrarTotais()
{
    int quantidade = 0;
    double total = 0;
    // The walk moves the query's cursor, so the current row is marked and the grid detached. The
    // row is restored before the controls are enabled again, so the grid does not follow the walk.
    const TBookmark marca = QInvPro.GetBookmark();
    QInvPro.DisableControls();
    for (QInvPro.First(); !QInvPro.Eof(); QInvPro.Next()) {
        ++quantidade;
        // Each item is rounded to cents before it is added: 1.5 × 2.25 = 3.375 counts as 3.38.
        total += std::round(QInvPro[u"qtde"].AsFloat() * QInvPro[u"vl_unit"].AsFloat() * 100) / 100;
    }
    QInvPro.GotoBookmark(marca);
    QInvPro.EnableControls();
    lbQtde->setText(QString::number(quantidade));
    lbValotTotal->setText(Total(total));
}

void TFormSintegra::tbNovoClick()
{
    if (cbEnviarInv->isChecked()) {
        const int fechamento = FechamentoInventarioSintegra(dbkuo(), Sessao().Empresa, DtInventario->date());
        // The values follow the order of the query's parameters: the company, then the closing.
        QInvPro.Open(QVariantList{Sessao().Empresa, fechamento});
        MostrarTotais();
    } else {
        // Closing the query drops the rows of an earlier inventory, so none stay on the screen for
        // a file that carries no inventory.
        QInvPro.Close();
        lbQtde->setText(QStringLiteral("0"));
        lbValotTotal->setText(Total(0));
    }
    HabilitarGeracao(true);
}

void TFormSintegra::tbGerarClick()
{
    // The server's date is used, so a wrong clock on this machine does not decide whether a month
    // has ended.
    const QDate hoje = ObterDataHoraServidor().date();
    QDateTime inicio, fim;
    if (m_mensal) {
        // The combo counts months from 0, hence the + 1. The end is one month on and one day back,
        // which gives the right length of month: position 1 of 2024 runs from 01/02 to 29/02.
        const QDate primeiro(EditAno->value(), ComboMes->currentIndex() + 1, 1);
        inicio = QDateTime(primeiro, QTime(0, 0));
        fim = QDateTime(primeiro.addMonths(1).addDays(-1), QTime(23, 59, 59, 999));
        // A month whose last day is today is still refused; it is accepted from the next day on.
        if (fim.date() >= hoje) {
            MostrarMensagem(QStringLiteral("O arquivo somente pode ser gerado para um mês finalizado."),
                            tmAdvertencia);
            return;
        }
    } else {
        inicio = Dtini->dateTime();
        fim = Dtfim->dateTime();
    }
    if (EditLocal->text().trimmed().isEmpty() || !QDir(EditLocal->text()).exists()) {
        MostrarMensagem(QStringLiteral("Local Inexistente."), tmAdvertencia);
        return;
    }
    // The notes are taken by the species of their operation: none given, none would be taken, and the file would
    // hold the company's records alone.
    if (EditEspecie->text().trimmed().isEmpty()) {
        MostrarMensagem(MensagemEspecieSintegraVazia(), tmAdvertencia);
        EditEspecie->setFocus();
        return;
    }
    GerarArquivoSintegra(inicio, fim);
    // Also runs after a failed generation, since GerarArquivoSintegra reports the error itself and
    // returns; the clerk starts again with tbNovo. The refusals above return earlier and keep the
    // loaded inventory.
    HabilitarGeracao(false);
}

TOpcoesSintegra TFormSintegra::Opcoes(const QDateTime& Inicio, const QDateTime& Fim) const
{
    TOpcoesSintegra o;
    o.Empresa = Sessao().Empresa;
    o.Inicio = Inicio;
    o.Fim = Fim;
    o.Especie = EditEspecie->text().trimmed().toUpper();
    o.Lado = ComboNat->currentIndex() == 0   ? TLadoSintegra::Entrada
             : ComboNat->currentIndex() == 1 ? TLadoSintegra::Saida
                                             : TLadoSintegra::EntradaSaida;
    o.Natureza = ComboNatureza->currentIndex();
    o.Finalidade = ComboFinalidade->currentIndex();
    o.Convenio = ComboConvenio->currentIndex();
    o.Modelo = EditCodModeloNF->text();
    o.EnviarInventario = cbEnviarInv->isChecked();
    o.DataInventario = DtInventario->date();
    o.Pasta = EditLocal->text();
    if (o.EnviarInventario && QInvPro.Active()) {
        // Walking the rows needs a non-const query. The cursor is put back afterwards, so the
        // method leaves the screen as it found it.
        auto& q = const_cast<TQuery&>(QInvPro);
        const TBookmark marca = q.GetBookmark();
        q.DisableControls();
        // The rows are read from the grid's query and not from the database, which is how the
        // clerk's corrections reach the file.
        for (q.First(); !q.Eof(); q.Next())
            o.Inventario << TLinhaInventarioSintegra{q[u"procod"].AsString(), q[u"qtde"].AsFloat(),
                                                     q[u"vl_item"].AsFloat(), q[u"munufsigla"].AsString()};
        q.GotoBookmark(marca);
        q.EnableControls();
    }
    return o;
}

void TFormSintegra::GerarArquivoSintegra(const QDateTime& Inicio, const QDateTime& Fim)
{
    // Taken once, before the work starts, so the file and the message about an empty period speak
    // of the same species.
    const TOpcoesSintegra o = Opcoes(Inicio, Fim);
    QString caminho;
    try {
        TAguarde aguarde(2);
        tbGerar->setEnabled(false);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        TEventosSintegra ev;
        ev.Progresso = [this](const QString& registro, int feitos) {
            lbProgresso->setText(QStringLiteral("%1: %2").arg(registro).arg(feitos));
            // The label's text changes at every call, but it is repainted at counts 1, 51, 101 and
            // so on.
            if (feitos % 50 == 1)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        caminho = tavoren::GerarArquivoSintegra(dbkuo(), o, ev);
    } catch (const std::exception& e) {
        lbProgresso->clear();
        MostrarMensagem(QStringLiteral("Ocorreu erro na geração do arquivo.\r\n") + QString::fromUtf8(e.what()),
                        tmAdvertencia);
        return;
    }
    lbProgresso->clear();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The choices are stored after a file has been written, so a failed generation leaves the
    // earlier ones in place.
    TConfiguracaoSintegra c;
    c.Ano = EditAno->value();
    c.Convenio = ComboConvenio->currentIndex();
    c.Pasta = EditLocal->text();
    c.Especie = EditEspecie->text();
    c.Finalidade = ComboFinalidade->currentIndex();
    c.Mes = ComboMes->currentIndex();
    c.ModeloDevolucao = EditCodModeloNFDev->text();
    c.Modelo = EditCodModeloNF->text();
    c.Natureza = ComboNatureza->currentIndex();
    c.Inicio = Dtini->dateTime();
    c.Fim = Dtfim->dateTime();
    GravarConfiguracaoSintegra(dbkuo(), Sessao().Empresa, c);
    m_ultimo = caminho;
    const TResumoArquivoFiscal resumo = ResumirArquivoRegistrosFixos(caminho);
    const QString texto = TextoResumoArquivoFiscal(resumo);
    // A file without notes is still written and its choices kept, but the clerk gets a warning
    // naming the species, the likely thing to correct.
    if (resumo.Notas == 0)
        MostrarMensagem(QStringLiteral("Arquivo gerado sem nenhuma nota: nenhuma operação da espécie \"%1\" no período.\r\n")
                                .arg(o.Especie) + texto,
                        tmAdvertencia);
    else
        MostrarMensagem(QStringLiteral("Arquivo gerado com sucesso em ") + QFileInfo(caminho).absolutePath()
                            + QStringLiteral("\r\n") + texto,
                        tmInformacao);
    // Undoes the lock made before the generation; tbGerarClick then sets the final state with
    // HabilitarGeracao(false).
    tbGerar->setEnabled(true);
}

void TFormSintegra::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape && Pronto()) {
        // The key is consumed whatever the answer, so Escape does not also reach the base form's
        // handling. Outside this state it goes there as usual.
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            HabilitarGeracao(false);
        return;
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormSintegra::bbLocalClick() { EscolherDiretorio(EditLocal); }

void TFormSintegra::tbSairClick() { close(); }

QString MensagemEspecieSintegraVazia()
{
    return QStringLiteral("Informe a \"Espécie\" das operações a enviar (por exemplo \"NF\"): a espécie do cadastro "
                          "\"Operações da Nota Fiscal\" (menu Cadastros).");
}

void InstalarTelaSintegra()
{
    // Registers a factory under the class name, so nothing is read from the database until a
    // screen is created.
    RegistrarClasseTela(QStringLiteral("TFormSintegra"), [] { return new TFormSintegra; });
}

} // namespace tavoren
