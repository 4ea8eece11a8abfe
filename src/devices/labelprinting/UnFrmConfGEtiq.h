#pragma once
// "Cadastro Geral de Layouts de Etiquetas" (key "frmconfgetiq"): sheets of labels printed on an ordinary page
// printer - printer, paper and font, the margins, the grid of labels and the lines of each label, in centimetres -
// and a test sheet drawn into a PDF preview. A sheet the company's configuration uses (conf.conflaycntuetiq) is not
// deleted. A new sheet takes its id from the table's own numbering before it is written, so sheets of one
// description keep their ids.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QStringList>

#include <functional>

class QPainter;
class QToolButton;

namespace tavoren {

// The printers, papers and fonts the sheet may name.
struct TListasImpressao {
    QStringList Impressoras, Papeis, Fontes;
};

// A sheet of labels as the test sheet draws it (centimetres).
struct TFolhaEtiquetas {
    QString Fonte;
    double MargemSuperior = 0, MargemEsquerda = 0, Largura = 0, Altura = 0, MargemSuperiorEtiqueta = 0,
           MargemEsquerdaEtiqueta = 0;
    int Linhas = 0, Caracteres = 0, LinhasEtiqueta = 0, ColunasEtiqueta = 0;
};

// The test sheet on `Pintor`, whose device counts `PorCm` units a centimetre: for each label of the grid, its lines,
// line i the first digit of i repeated once per character, left-aligned at the label's corner inside its margins.
void DesenharFolhaTeste(QPainter& Pintor, const TFolhaEtiquetas& Folha, double PorCm);

const TDeclaracaoTela& DeclaracaoFrmConfGEtiq();

class TFrmConfGEtiq : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmConfGEtiq(QWidget* parent = nullptr);

    // The machine's printers (QPrinterInfo), papers (QPageSize) and fonts (QFontDatabase); tests give their own
    // (an empty function restores the machine's).
    static void DefinirListasImpressao(std::function<TListasImpressao()> Fonte);

    TUpdateSQL USConf;
    TQuery QConf;
    TDataSource DsConf;
    TConstrutorTela Componentes{this};

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // The test sheet of the record as a PDF, opened in the desktop's viewer; its path.
    QString tbTestarClick();
    void tbSairClick() { close(); }

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void abrir(int Id);
    void atualizarBarra();
    bool m_inserir = false, m_alterar = false, m_excluir = false;
};

} // namespace tavoren
