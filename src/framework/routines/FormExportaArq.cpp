/*
 * Lets the user pick an export format for a dataset and writes the file when Ok is clicked.
 * MostrarExportacaoArquivo refuses an empty dataset, lends the dataset and base name to a dialog
 * on its stack, runs it modally and reads the written path back from it. For a spreadsheet, the
 * presence of the outside program decides between a text file handed to that program and a
 * workbook written directly. The starter of that program is a replaceable function shared by the
 * whole process.
 */
#include "FormExportaArq.h"

#include "EventosExportacao.h"
#include "framework/data/DataSet.h"
#include "framework/data/PastaPrograma.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace tavoren {

namespace {

const QString kProgramaPlanilha = QStringLiteral("exportarexcel.jar");

// Returns once the program has started, without waiting for it to end, so a failure inside the
// program itself is not reported here; `erro` is filled only when the start fails.
bool IniciarProgramaDestacado(const QString& programa, const QStringList& argumentos, bool mostrarSaida,
                              QString& erro)
{
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    // The detached program gets an empty input, so it cannot wait on the console of this one.
    processo.setStandardInputFile(QProcess::nullDevice());
    // Without these redirections the child inherits this process's output channels, which is how
    // its messages reach the console when mostrarSaida is true.
    if (!mostrarSaida) {
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
    }
    if (processo.startDetached())
        return true;
    erro = processo.errorString();
    return false;
}

// The one slot for the replacement starter, created on first use. It is empty until
// DefinirIniciadorExportacaoPlanilha fills it, and empty means IniciarProgramaDestacado.
TIniciadorPrograma& IniciadorPlanilha()
{
    static TIniciadorPrograma iniciador;
    return iniciador;
}

} // namespace

TIniciadorPrograma DefinirIniciadorExportacaoPlanilha(TIniciadorPrograma iniciador)
{
    // The old starter is moved out before the slot is overwritten, so the caller can keep it and
    // pass it back later to restore it.
    TIniciadorPrograma anterior = std::move(IniciadorPlanilha());
    IniciadorPlanilha() = std::move(iniciador);
    return anterior;
}

TFormExportaArq::TFormExportaArq(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormExportaArq"));
    setWindowTitle(QStringLiteral("Exportar para Arquivo"));

    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32, 32));
    Label1 = new QLabel(QStringLiteral("Utilitário de Exportação de Arquivo."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    topo->addWidget(Image1);
    topo->addWidget(Label1, 1);
    layout->addLayout(topo);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* itens = new QVBoxLayout(RadioGroup1);
    // The ids given to the buttons here, 0 and 1, are the values ItemIndex returns and
    // bbSelAbClick switches on; a new option needs an id and a case there.
    m_itens = new QButtonGroup(this);
    const QString textos[] = {QStringLiteral("Exportar para Planilha (Excel) "),
                              QStringLiteral("Exportar para Arquivo de texto .txt")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(textos[i], RadioGroup1);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        m_itens->addButton(item, i);
        itens->addWidget(item);
    }
    layout->addWidget(RadioGroup1);
    SetItemIndex(0);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    bbSelAb = new QPushButton(QStringLiteral("Ok"), this);
    bbSelAb->setObjectName(QStringLiteral("bbSelAb"));
    bbSelAb->setDefault(true);
    BitBtn1 = new QPushButton(QStringLiteral("Sair"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    botoes->addWidget(bbSelAb);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);

    connect(bbSelAb, &QPushButton::clicked, this, &TFormExportaArq::bbSelAbClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormExportaArq::BitBtn1Click);

    RegistrarDialogoAberto(TDialogoFrente::ExportaArq, this);
}

TFormExportaArq::~TFormExportaArq() = default;

int TFormExportaArq::ItemIndex() const
{
    // checkedId is -1 when no button is checked, which bbSelAbClick treats as nothing to export.
    return m_itens->checkedId();
}

void TFormExportaArq::SetItemIndex(int indice)
{
    // An index without a button, such as 2, leaves the current choice as it is.
    if (QAbstractButton* item = m_itens->button(indice))
        item->setChecked(true);
}

void TFormExportaArq::bbSelAbClick()
{
    // Closing only hides the dialog, so its fields stay usable for the export below, and any
    // message appears without the dialog in front.
    close();
    if (!DataSet)
        return;
    // A slot must not let an exception into the event loop: errors go where any unhandled error of a screen goes.
    try {
        switch (ItemIndex()) {
        case 0:
            // Looked up at each click, so adding or removing the program's file changes the route
            // without a restart.
            if (QFileInfo::exists(ArquivoPastaPrograma(kProgramaPlanilha))) {
                // The path is stored before the program is started: if the start fails, the text
                // file still exists and is still reported to the caller.
                ArquivoGravado = ExportarTexto(*DataSet, NomeArquivo + QStringLiteral(".txt"));
                AbrirNaPlanilha(ArquivoGravado);
            } else {
                ExportarDataSetPlanilha(*DataSet, NomeArquivo + QStringLiteral(".xlsx"));
                // Set only after the export returns, so an exception leaves ArquivoGravado empty.
                // The replacement works on a copy, keeping NomeArquivo intact: "rel\vendas" gives
                // "rel/vendas.xlsx".
                ArquivoGravado = QString(NomeArquivo).replace(u'\\', u'/') + QStringLiteral(".xlsx");
            }
            break;
        case 1:
            ExportarDataSetTexto(*DataSet, NomeArquivo + QStringLiteral(".txt"));
            ArquivoGravado = QString(NomeArquivo).replace(u'\\', u'/') + QStringLiteral(".txt");
            break;
        default:
            return;
        }
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormExportaArq::BitBtn1Click()
{
    close();
}

QString TFormExportaArq::ExportarTexto(TDataSet& DataSet, const QString& FileName)
{
    return GravarDataSetTexto(DataSet, FileName);
}

void TFormExportaArq::AbrirNaPlanilha(const QString& FileName)
{
    const QString programa = QStringLiteral("java");
    // Each argument is passed separately, so a path with spaces reaches the program as one
    // argument without quoting.
    const QStringList argumentos{QStringLiteral("-jar"), ArquivoPastaPrograma(kProgramaPlanilha), FileName};
    const bool mostrarSaida = Sessao().Suporte();
    QString erro;
    // A replacement starter takes over the whole start, including filling `erro`, whose text ends
    // the warning below.
    const bool iniciado = IniciadorPlanilha() ? IniciadorPlanilha()(programa, argumentos, mostrarSaida, erro)
                                              : IniciarProgramaDestacado(programa, argumentos, mostrarSaida, erro);
    if (!iniciado)
        MostrarMensagem(QStringLiteral("Não foi possível executar o programa de exportação para planilha: ") + erro,
                        tmAdvertencia);
}

QString MostrarExportacaoArquivo(TDataSet& DataSet, const QString& NomeArquivo)
{
    // Checked before the dialog exists, so the user is not asked for a format when there is
    // nothing to write.
    if (DataSet.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return {};
    }
    TFormExportaArq form;
    // The dialog borrows the dataset and does not own it; the reference stays valid because the
    // modal run ends before this function returns.
    form.DataSet = &DataSet;
    form.NomeArquivo = NomeArquivo;
    ProvedorRespostas().ExecutarModal(form);
    return form.ArquivoGravado;
}

} // namespace tavoren
