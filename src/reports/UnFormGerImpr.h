#pragma once
// The print manager: for a print operation ("EXTRATO_PRODUTO", "EXTRATO_LOTE", ...) and its parameter text
// ("NAME=value" pairs joined by '&') it lists the layouts registered for the operation (gerimpr_layout) and prints
// the chosen one in the chosen output through the desktop report viewer, with P_USU first. Without a layout for
// the operation it closes without printing. Opened by MostrarGerenciadorImpressao once InstalarGerenciadorImpressao
// has run.

#include "framework/data/DataSet.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QPushButton;

namespace tavoren {

class TDBGrid;

class TFormGerImpr : public TFormBase {
    Q_OBJECT
public:
    TFormGerImpr(const QString& Operacao, const QString& Parametros, QWidget* parent = nullptr);

    TQuery QueryLayout;
    TDataSource DsLayout;
    QComboBox* cbSaida = nullptr; // "Visualizar", "PDF", "XLS", "HTML"
    QPushButton* bbImprimir = nullptr;

    // The chosen layout with the parameters; closes with OK when the viewer started.
    void bbImprimirClick();
    void bbSairClick();
    void FormShow() override;

    // The pairs of the parameter text, "NAME=value" each.
    QStringList Parametros() const;

private:
    QString m_parametros;
};

// Makes MostrarGerenciadorImpressao open TFormGerImpr.
void InstalarGerenciadorImpressao();

} // namespace tavoren
