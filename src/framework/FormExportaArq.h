#pragma once
// The export dialog "Exportar para Arquivo": the user chooses a spreadsheet or a text file and the dialog writes
// the dataset it was given (EventosExportacao.h). Screens open it through MostrarExportacaoArquivo.

#include <QDialog>
#include <QString>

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

    // "Ok": closes the dialog, then writes "<name>.xlsx" (item 0) or "<name>.txt" (item 1). An error of the
    // export goes to the program's exception handler (TratarExcecaoAplicacao), which shows it.
    void bbSelAbClick();
    // "Sair": closes the dialog.
    void BitBtn1Click();

private:
    QButtonGroup* m_itens;
};

// The export dialog for a dataset and a file name without extension (a '\' in it is a folder separator). An empty
// dataset gets the warning "Não há o que ser Exportado!" and no dialog.
void MostrarExportacaoArquivo(TDataSet& DataSet, const QString& NomeArquivo);

} // namespace tavoren
