/*
 * Draws a six-week month grid, marks the holidays in it and edits one holiday at a time in a modal
 * dialog. The grid holds no database code: it asks through callbacks, which the calendar form
 * answers from the query QFeriado of the data module. That query is the state shared by form and
 * dialog: a month change refilters it, listing and marking walk its cursor, and a day click puts a
 * row in edit or insert before the dialog opens on it. The dialog applies the change itself and
 * reports through Resultado.
 */
#include "UnFormCalendarioFeriado.h"

#include "UnDMFeriado.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/FramePainelMeses.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tavoren {

QString TMesUtil::NomeMes(int Mes)
{
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Mes counts from 1, so 3 reads nomes[2], "Março"; a number outside 1 to 12 gives a null
    // string instead of reading past the table.
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(nomes[Mes - 1]) : QString();
}

// ---- the month calendar -----------------------------------------------------------------------------------------

namespace {
// QLabel has no clicked signal, so the release of the left button calls Clique; a cell without a
// handler ignores it.
class TPainelDia : public QLabel {
public:
    std::function<void()> Clique;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && Clique)
            Clique();
    }
};
} // namespace

TFrameCalendario::TFrameCalendario(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameCalendario"));
    auto* grade = new QGridLayout(this);
    FramePainelMeses = new TFramePainelMeses(this);
    grade->addWidget(FramePainelMeses, 0, 0, 1, 7);
    PanelTitulo = new QLabel(this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAlignment(Qt::AlignCenter);
    grade->addWidget(PanelTitulo, 1, 0, 1, 7);
    const char* const semana[] = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sáb"};
    for (int c = 0; c < 7; ++c) {
        auto* l = new QLabel(QString::fromUtf8(semana[c]), this);
        l->setAlignment(Qt::AlignCenter);
        grade->addWidget(l, 2, c);
    }
    // linha counts from 0 and coluna from 1, and PainelDiaClick repeats this index formula. Row 2,
    // column 4 is PanelDia24, sits at grid row 5, column 3, and is Dias[2 * 7 + 4 - 1], the cell
    // 17.
    for (int linha = 0; linha < 6; ++linha)
        for (int coluna = 1; coluna <= 7; ++coluna) {
            auto* p = new TPainelDia(this);
            p->setObjectName(QStringLiteral("PanelDia%1%2").arg(linha).arg(coluna));
            p->setAlignment(Qt::AlignCenter);
            p->setMinimumSize(44, 32);
            // Without this the label would not paint the Window colour that PintarDia sets in its
            // palette.
            p->setAutoFillBackground(true);
            p->Clique = [this, linha, coluna] { PainelDiaClick(linha, coluna); };
            grade->addWidget(p, 3 + linha, coluna - 1);
            Dias[size_t(linha * 7 + coluna - 1)].Painel = p;
        }
    LabelHoje = new QLabel(this);
    LabelHoje->setObjectName(QStringLiteral("LabelHoje"));
    grade->addWidget(LabelHoje, 9, 0, 1, 7);
}

void TFrameCalendario::Iniciar(const QDate& Data)
{
    FramePainelMeses->AoMudarPeriodo = [this](const QDate& inicio, const QDate&) { MesSelecionado(inicio); };
    FramePainelMeses->DefinirMes(Data);
    MostrarMes(Data);
}

void TFrameCalendario::MesSelecionado(const QDate& Data)
{
    // Keeps the day of the month when the month changes, cut to the length of the new one: from 31
    // March to April gives 30 April. With no valid DataAtual it starts from day 1.
    const int ultimo = QDate(Data.year(), Data.month(), 1).daysInMonth();
    int dia = qMin(DataAtual.isValid() ? DataAtual.day() : 1, ultimo);
    // February stops at 28 in leap years too: from 31 January 2024 the first cut gives 29 and this
    // one 28.
    if (Data.month() == 2)
        dia = qMin(dia, 28);
    MostrarMes(QDate(Data.year(), Data.month(), dia));
}

void TFrameCalendario::MostrarMes(const QDate& Data)
{
    DataAtual = Data;
    MesAtual = Data.month();
    FramePainelMeses->DefinirMes(Data);
    // Must run before the cells are prepared: the calendar form refilters its query here, and
    // EhFeriado then reads that query for each cell.
    if (AoMudarMes)
        AoMudarMes(Data.month(), Data.year());
    PanelTitulo->setText(TMesUtil::NomeMes(Data.month()) + QStringLiteral(" de ") + QString::number(Data.year()));
    LabelHoje->setText(QStringLiteral("Hoje: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The day before the Monday of the week of the first day: the grid starts on a Sunday.
    const QDate primeiro(Data.year(), Data.month(), 1);
    // 1 May 2024 is a Wednesday (3): two days back is Monday 29 April, one more is Sunday 28
    // April. When the first is itself a Sunday, as on 1 September 2024, the grid starts seven days
    // earlier, on 25 August. The longest case, 7 + 31 days, still fits the 42 cells.
    PrimeiraData = primeiro.addDays(-(primeiro.dayOfWeek() - 1)).addDays(-1);
    for (int i = 0; i < 42; ++i)
        prepararDia(i, PrimeiraData.addDays(i));
}

void TFrameCalendario::prepararDia(int i, const QDate& Data)
{
    TInfoPainel& c = Dias[size_t(i)];
    c.Data = Data;
    c.Domingo = Data.dayOfWeek() == 7;
    // EhFeriado compares the day number alone, so a holiday on the 1st also flags a visible 1st of
    // the next month. PintarDia therefore tests the month before it looks at Feriado.
    c.Feriado = EhFeriado ? EhFeriado(c) : false;
    PintarDia(c);
}

void TFrameCalendario::PintarDia(TInfoPainel& c)
{
    c.Painel->setText(QString::number(c.Data.day()));
    QPalette p = c.Painel->palette();
    // Days of the neighbouring months and Sundays stay grey even when they are holidays.
    if (c.Data.month() != MesAtual || c.Domingo) {
        p.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
        p.setColor(QPalette::Window, palette().color(QPalette::Base));
        c.Painel->setCursor(Qt::ArrowCursor);
    } else {
        c.Painel->setCursor(Qt::PointingHandCursor);
        p.setColor(QPalette::WindowText, c.Feriado ? QColor(Qt::yellow) : QColor(Qt::black));
        p.setColor(QPalette::Window, c.Feriado ? QColor(0x00, 0x00, 0x80) : palette().color(QPalette::Base));
    }
    c.Painel->setPalette(p);
    c.Painel->setFrameShape(c.Data == QDate::currentDate() ? QFrame::Box : QFrame::NoFrame);
}

void TFrameCalendario::PainelDiaClick(int Linha, int Coluna)
{
    TInfoPainel& c = Dias[size_t(Linha * 7 + Coluna - 1)];
    if (c.Domingo)
        return;
    if (AoClicarDia)
        AoClicarDia(c);
    // Painted after the handler, which may have changed Feriado; the reference still holds because
    // Dias is a fixed array.
    PintarDia(c);
}

// ---- the calendar screen ----------------------------------------------------------------------------------------

TFormCalendarioFeriado::TFormCalendarioFeriado(QWidget* parent) : TFormBase(parent)
{
    // Built once and shared by later instances; that works because it names members by pointer and
    // holds no object.
    static const TDeclaracaoTela t{
        Tela("FormCalendarioFeriado", "Manutenção de Feriados").Dimensoes(640, 430).Margens(4),
        Faixa("PanelTitulo", "FERIADOS[v17.09.20.01]").Colunas(2),
        Linha(),
        Controle<TFrameCalendario>("FrameCalendario").Em(&TFormCalendarioFeriado::Calendario),
        Memo("MemoFeriados", "", "").SomenteLeitura().Em(&TFormCalendarioFeriado::MemoFeriados),
        Linha(),
        Rotulo("LabelDica", "Clique em um dia para adicionar/remover/alterar um Feriado").Colunas(2),
    };
    Componentes.Construir(AreaCliente(), t);
    DMFeriado = TDMFeriado::Instancia();
    if (!DMFeriado)
        DMFeriado = new TDMFeriado(this);
    // Closing first makes Open run the query again when the data module already existed with its
    // rows loaded.
    DMFeriado->QFeriado.Close();
    DMFeriado->QFeriado.Open();
    // The callbacks are set before Iniciar, which draws the first month at once and calls
    // AoMudarMes and EhFeriado while doing so.
    Calendario->AoMudarMes = [this](int m, int a) { MesAlterado(m, a); };
    Calendario->EhFeriado = [this](const TInfoPainel& c) { return EhFeriado(c); };
    Calendario->AoClicarDia = [this](TInfoPainel& c) { DiaClicado(c); };
    Calendario->Iniciar(QDate::currentDate());
}

void TFormCalendarioFeriado::MesAlterado(int Mes, int Ano)
{
    // Year 0 matches whichever year is shown. May 2024 keeps the rows of month '5' whose year is 0
    // or 2024.
    DMFeriado->QFeriado.SetFilter(QStringLiteral(" (fer_mes = '%1') and (fer_ano_inteiro = 0 or fer_ano_inteiro = %2)")
                                      .arg(Mes)
                                      .arg(Ano));
    DMFeriado->QFeriado.SetFiltered(true);
    ListarFeriados();
}

void TFormCalendarioFeriado::ListarFeriados()
{
    QStringList linhas;
    TQuery& q = DMFeriado->QFeriado;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q[u"fer_dia"].AsString() + QStringLiteral(" - ") + q[u"fer_desc"].AsString();
    MemoFeriados->setPlainText(linhas.join(u'\n'));
}

bool TFormCalendarioFeriado::EhFeriado(const TInfoPainel& c) const
{
    TQuery& q = DMFeriado->QFeriado;
    // Moves the shared cursor and leaves it on the match or at the end, so callers can't count on
    // the current row afterwards.
    for (q.First(); !q.Eof(); q.Next())
        if (q[u"fer_dia"].AsString().toInt() == c.Data.day())
            return true;
    return false;
}

void TFormCalendarioFeriado::DiaClicado(TInfoPainel& c)
{
    TQuery& q = DMFeriado->QFeriado;
    try {
        const QString d = QString::number(c.Data.day()), m = QString::number(c.Data.month());
        // Searches with unpadded text, such as "5" and "3" for 5 March. The state chosen here,
        // edit or insert, also decides whether FormShow enables the Remove button.
        if (q.Locate(QStringLiteral("fer_dia;fer_mes"), QVariantList{d, m}))
            q.Edit();
        else {
            q.Insert();
            q[u"fer_dia"].SetAsString(d);
            q[u"fer_mes"].SetAsString(m);
            q[u"fer_fixo"].SetAsString(QStringLiteral("S"));
        }
        // Created after Edit or Insert because its constructor reads the year from the current
        // row.
        TFormFeriado dialogo(*DMFeriado);
        dialogo.Componentes.Controle<QLabel>(QStringLiteral("LabelData"))->setText(d + u'/' + m);
        dialogo.ShowModal();
        switch (dialogo.Resultado) {
        // Also the result when the window is closed without a button, and after a failed save. A
        // save that failed after Post has no edit left to cancel but may have a pending update,
        // hence the second test.
        case TFormFeriado::TResultado::Cancelado:
            if (q.IsEditing())
                q.Cancel();
            if (q.UpdatesPending())
                q.CancelUpdates();
            break;
        case TFormFeriado::TResultado::Salvo: c.Feriado = true; break;
        case TFormFeriado::TResultado::Removido: c.Feriado = false; break;
        }
        ListarFeriados();
        // Goes through MostrarMes, so the filter is set again and Feriado is worked out anew from
        // the query for each cell.
        Calendario->Atualizar();
    } catch (const std::exception& e) {
        if (q.IsEditing())
            q.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- the holiday dialog -----------------------------------------------------------------------------------------

TFormFeriado::TFormFeriado(TDMFeriado& DM, QWidget* parent) : TFormBase(parent), m_dm(DM)
{
    static const TDeclaracaoTela t{
        Tela("FormFeriado", "Feriados [v17.12.16.01]").Dimensoes(360, 180).Margens(4),
        Rotulo("LabelData", "").Colunas(3),
        Linha(),
        Campo("DBEdit1", "fer_desc", "Descrição").Colunas(3),
        Linha(),
        Rotulo("LabelAno", "Ano"),
        Edit("EditAno", "").Tamanho(4).Ajuste(SoDigitos),
        Check("cbAno", "", "Todos os anos").AoClicar(&TFormFeriado::cbAnoClick),
        Linha(),
        Botao("bbSalvar", "&Salvar").AoClicar(&TFormFeriado::bbSalvarClick),
        Botao("bbCancelar", "&Cancelar").AoClicar(&TFormFeriado::bbCancelarClick),
        Botao("bbRemover", "&Remover").AoClicar(&TFormFeriado::bbRemoverClick),
    };
    // EditAno and cbAno name no field, so the lines below fill them by hand and bbSalvarClick
    // writes the year back.
    Componentes.Construir(AreaCliente(), t, {{"fer", &DM.DsFeriado}});
    const int ano = DM.QFeriado[u"fer_ano_inteiro"].AsInteger();
    auto* cb = Componentes.Controle<QCheckBox>(QStringLiteral("cbAno"));
    // A year of 0 or less ticks the box and leaves the year empty and disabled; 2024 unticks it
    // and shows "2024".
    cb->setChecked(ano <= 0);
    Componentes.Controle<QLineEdit>(QStringLiteral("EditAno"))->setText(ano > 0 ? QString::number(ano) : QString());
    Componentes.Controle<QLineEdit>(QStringLiteral("EditAno"))->setEnabled(ano > 0);
    Componentes.Controle<QLabel>(QStringLiteral("LabelAno"))->setEnabled(ano > 0);
}

void TFormFeriado::FormShow()
{
    TFormBase::FormShow();
    Componentes.Controle<QWidget>(QStringLiteral("bbRemover"))->setEnabled(m_dm.QFeriado.State() == TDataSetState::dsEdit);
}

void TFormFeriado::cbAnoClick()
{
    const bool todos = Componentes.Controle<QCheckBox>(QStringLiteral("cbAno"))->isChecked();
    auto* ano = Componentes.Controle<QLineEdit>(QStringLiteral("EditAno"));
    ano->setEnabled(!todos);
    Componentes.Controle<QLabel>(QStringLiteral("LabelAno"))->setEnabled(!todos);
    if (todos) {
        ano->clear();
        m_dm.QFeriado[u"fer_ano_inteiro"].SetAsInteger(0);
    } else
        ano->setText(QString::number(QDate::currentDate().year()));
}

void TFormFeriado::bbSalvarClick()
{
    TQuery& q = m_dm.QFeriado;
    try {
        const QString ano = Componentes.Controle<QLineEdit>(QStringLiteral("EditAno"))->text().trimmed();
        // The text decides, not the check box: "2024" is stored both as text and as the number
        // 2024, while blanks count as empty and clear both fields.
        if (ano.isEmpty()) {
            q[u"fer_ano"].Clear();
            q[u"fer_ano_inteiro"].Clear();
        } else {
            q[u"fer_ano"].SetAsString(ano);
            q[u"fer_ano_inteiro"].SetAsInteger(ano.toInt());
        }
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        // Reached when all three steps passed; an exception in one of them gives Cancelado, and
        // DiaClicado then discards what is left. The dialog closes either way.
        Resultado = TResultado::Salvo;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        Resultado = TResultado::Cancelado;
    }
    close();
}

void TFormFeriado::bbRemoverClick()
{
    TQuery& q = m_dm.QFeriado;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir o feriado \"") + q[u"fer_desc"].AsString()
                            + QStringLiteral("\"?"),
                        tmConfirmacao)
        != mrYes)
        return;
    try {
        // Read before the edit is cancelled and the filter lifted, since Locate needs it to find
        // the row again.
        const QVariant id = q[u"fer_id"].Value();
        q.Cancel();
        const QString filtro = q.Filter();
        q.SetFiltered(false);
        q.Locate(QStringLiteral("fer_id"), id);
        q.Delete();
        q.ApplyUpdates();
        q.CommitUpdates();
        // The month filter goes back on because the calendar form lists and marks days from this
        // same query once the dialog closes.
        q.SetFilter(filtro);
        q.SetFiltered(true);
        Resultado = TResultado::Removido;
        close();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
