#pragma once
// The export dialog "Exportar para Arquivo": the user chooses a spreadsheet or a text file and the dialog writes
// the dataset it was given (EventosExportacao.h). Screens open it through MostrarExportacaoArquivo.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tavoren {

class TDataSet;

class TFormExportaArq : public QDialog {
    Q_OBJECT
public:
    explicit TFormExportaArq(QWidget* parent = nullptr);
    ~TFormExportaArq() override;

    QGroupBox* RadioGroup1;       // items "RadioGroup1Item0" (spreadsheet) and "RadioGroup1Item1" (text file)
    QLabel* Image1;
    QLabel* Label1;
    QPushButton* bbSelAb;         // "Ok"
    QPushButton* BitBtn1;         // "Sair"

    int ItemIndex() const;        // the chosen item of RadioGroup1 (0 at creation)
    void SetItemIndex(int indice);

    // Set by MostrarExportacaoArquivo: what to export and the file name without extension.
    TDataSet* DataSet = nullptr;
    QString NomeArquivo;
    // The file "Ok" wrote ('' until one is written).
    QString ArquivoGravado;

    // "Ok": closes the dialog, then by the chosen item: 0 with the spreadsheet export program "exportarexcel.jar"
    // in the program's folder: "<name>.txt" (ExportarTexto) handed to that program (AbrirNaPlanilha); 0 without
    // it: "<name>.xlsx" (ExportarDataSetPlanilha); 1: "<name>.txt" (ExportarDataSetTexto). An error of the export
    // goes to the program's exception handler (TratarExcecaoAplicacao), which shows it.
    void bbSelAbClick();
    // "Sair": closes the dialog.
    void BitBtn1Click();

    // The ';' text file the spreadsheet export program reads: as ExportarDataSetTexto, without the completion
    // message. Returns the path written. File errors are raised.
    static QString ExportarTexto(TDataSet& DataSet, const QString& FileName);
    // Starts "java -jar <program's folder>/exportarexcel.jar <file>" (an argument vector, no shell), detached. Its
    // output reaches the program's own console for the support login only. A failure to start is shown as a
    // warning.
    static void AbrirNaPlanilha(const QString& FileName);

private:
    QButtonGroup* m_itens;
};

// How AbrirNaPlanilha starts the outside program: by default a detached QProcess. False with `erro` set when it
// could not be started. Returns the starter it replaces; an empty function restores the default.
using TIniciadorPrograma = std::function<bool(const QString& programa, const QStringList& argumentos,
                                              bool mostrarSaida, QString& erro)>;
TIniciadorPrograma DefinirIniciadorExportacaoPlanilha(TIniciadorPrograma iniciador);

// The export dialog for a dataset and a file name without extension (a '\' in it is a folder separator). An empty
// dataset gets the warning "Não há o que ser Exportado!" and no dialog. The file written, '' when none was (an
// empty dataset, "Sair", a failure).
QString MostrarExportacaoArquivo(TDataSet& DataSet, const QString& NomeArquivo);

} // namespace tavoren
