/*
 * Turns the inherited maintenance screen into one that moves many open visits to a single date.
 * The constructor strips what does not apply, puts a mark column in front of the list and adds the
 * date and button. Selecionar fills QueryVisitas with blank marks; BtnReagendarClick reads the
 * marks back, moves those visits in one transaction and runs Selecionar again. The field name
 * "check" ties the statement, the grid column and the reading loop together, so all three must
 * agree on it.
 */
#include "UnFrmReagVisitas.h"

#include "UnServicoVisitas.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tavoren {

TFrmReagVisitas::TFrmReagVisitas(QWidget* parent) : TFrmManVisitas(parent)
{
    setObjectName(QStringLiteral("FrmReagVisitas"));
    setWindowTitle(QStringLiteral("Reagendamento de visitas"));
    // The visit group has no situation and no count of realised visits; only open visits are listed.
    for (QWidget* w : {static_cast<QWidget*>(ComboSituacao), static_cast<QWidget*>(EditQtdeRealizadas)}) {
        w->hide();
        if (auto* l = Componentes.Controle<QLabel>(QStringLiteral("Label_") + w->objectName()))
            l->hide();
    }
    // removeTab takes the third page off the tabs without deleting its widget, so pointers to
    // controls on it stay valid. The index depends on the page order of the base screen.
    PageControl1->removeTab(2);
    CheckVisitaQualquer->setChecked(false);
    // The marks live only in the screen's copy of the list, in a first column titled "X".
    QueryVisitas.SetCachedUpdates(true);
    // Field, title and width are copied out before LimparColunas empties the grid, so the mark
    // column can take position 0 and the others follow in their former order.
    QList<std::tuple<QString, QString, int>> colunas;
    for (int i = 0; i < DBGridVisitas->ColumnCount(); ++i)
        colunas << std::make_tuple(DBGridVisitas->Columns(i)->FieldName, DBGridVisitas->Columns(i)->TitleCaption(),
                                   DBGridVisitas->Columns(i)->Width());
    DBGridVisitas->LimparColunas();
    DBGridVisitas->AdicionarColuna(QStringLiteral("check"), QStringLiteral("X"), 24);
    for (const auto& [campo, titulo, largura] : colunas)
        DBGridVisitas->AdicionarColuna(campo, titulo, largura);
    Marcacao = new TGridCustomizado(DBGridVisitas);
    Marcacao->DefinirColunaMarcacao(DBGridVisitas->Columns(0));
    Marcacao->TituloBusca = QStringLiteral("Busca de Documentos");
    Marcacao->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // "Data de Agendamento" and the button under the list.
    // Beside the list's own controls (the page scrolls: its contents are the grid's parent).
    auto* pagina = DBGridVisitas->parentWidget();
    auto* painel = new QWidget(pagina);
    painel->setObjectName(QStringLiteral("PanelAgendamento"));
    auto* l = new QGridLayout(painel);
    auto* rotulo = new QLabel(QStringLiteral("Data de Agendamento"), painel);
    DataReagendamento = new QDateEdit(painel);
    DataReagendamento->setObjectName(QStringLiteral("DataReagendamento"));
    DataReagendamento->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DataReagendamento->setDisplayFormat(QStringLiteral("dddd  dd/MM/yyyy"));
    DataReagendamento->setCalendarPopup(true);
    DataReagendamento->setDate(ObterDataHoraServidor().date());
    BtnReagendar = new QPushButton(QStringLiteral("Reagendar Visita"), painel);
    BtnReagendar->setObjectName(QStringLiteral("BtnReagendar"));
    BtnReagendar->setToolTip(QStringLiteral("Se já possuir visita em aberto o sistema reagendará"));
    l->addWidget(rotulo, 0, 0);
    l->addWidget(DataReagendamento, 0, 1);
    l->addWidget(BtnReagendar, 0, 2);
    l->setColumnStretch(3, 1);
    if (auto* g = qobject_cast<QGridLayout*>(pagina->layout()))
        g->addWidget(painel, g->rowCount(), 0, 1, g->columnCount() > 0 ? g->columnCount() : 1);
    else if (pagina->layout())
        pagina->layout()->addWidget(painel);
    connect(BtnReagendar, &QPushButton::clicked, this, [this] { BtnReagendarClick(); });
    // "Selecionar" runs this screen's list.
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("tbSelecionar"))) {
        // Drops every connection on the button's signals, any made by the base class included, so
        // a click runs this Selecionar alone.
        b->disconnect();
        connect(b, &QAbstractButton::clicked, this, [this] { Selecionar(); });
    }
}

void TFrmReagVisitas::Selecionar()
{
    Componentes.ExecutarSelecao([this] {
        const TTrechoSQL s = SQLVisitasReagendamento(Filtro());
        QueryVisitas.Close();
        // The pending cached changes are the marks of the previous list; they go before the new
        // rows come in.
        QueryVisitas.CancelUpdates();
        QueryVisitas.SetSQL(s.Texto);
        QueryVisitas.Open(s.Parametros());
        DBGridVisitas->Columns(0)->SetTitleCaption(QStringLiteral("X"));
        CalcularTotais();
        PageControl1->setCurrentIndex(1);
    });
}

int TFrmReagVisitas::BtnReagendarClick()
{
    QList<int> marcadas;
    // A list that was never opened yields no marks and ends in the same warning as one with
    // nothing marked.
    if (QueryVisitas.Active())
        QueryVisitas.VisitarRegistros([&](bool) {
            if (QueryVisitas[u"check"].AsString() == u"X")
                marcadas << QueryVisitas[u"visitas_cod"].AsInteger();
        });
    if (marcadas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Marque algum cliente."), tmAdvertencia);
        return -1;
    }
    int movidas = 0;
    BtnReagendar->setEnabled(false);
    try {
        // One transaction: every marked visit moved, or none; a visit closed meanwhile is skipped.
        TControleTransacao::Executar(dbkuo(), [&] {
            // Reset inside the body, so a body run more than once would not add to an earlier
            // run's count.
            movidas = 0;
            for (int v : marcadas)
                movidas += MoverVisita(dbkuo(), v, QDateTime(DataReagendamento->date(), QTime(0, 0))) ? 1 : 0;
        });
    } catch (const std::exception& e) {
        // The list is not read again after a failure, so the marks stay for another try.
        BtnReagendar->setEnabled(true);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return -1;
    }
    BtnReagendar->setEnabled(true);
    // With 5 visits marked and 4 moved, puladas is 1 and the message gets its second line.
    const int puladas = int(marcadas.size()) - movidas;
    MostrarMensagem(QStringLiteral("Visitas reagendadas: %1.").arg(movidas) +
                        (puladas > 0 ? QStringLiteral("\r\nVisitas já realizadas, mantidas: %1.").arg(puladas) : QString()),
                    tmInformacao);
    // Reading the list again also clears the marks, since the statement returns "check" blank.
    Selecionar();
    return movidas;
}

} // namespace tavoren
