#pragma once
// "Importar dados ECF" (key "formimportaecf"): the logged-in company's fiscal printers (the `ecf` view) marked in a
// grid and a month, each marked printer's fiscal data imported up to that month through `ImportarSintegraECF`, every
// printer's outcome a line of one closing message. A year that is not a number is refused with a message before any
// printer is touched. The screen writes nothing itself.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace tavoren {

class TDBGrid;

class TFormImportaECF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImportaECF(QWidget* parent = nullptr);

    TQuery QECF;
    TDataSource DSECF;
    TConstrutorTela Componentes{this};
    QComboBox* ComboMes = nullptr;
    QLineEdit* EditAno = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    void tbNovoClick(); // "&Importar"
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int Coluna);
    void tbSairClick() { close(); }
    void FormShow() override;

    // The import of one printer (ImportarSintegraECF by default; tests put their own).
    std::function<void(const QString& Serie, QString& Status, const QDate& Referencia)> ImportarDadosECF;

private:
    QString m_marcaTitulo;
};

const TDeclaracaoTela& DeclaracaoFormImportaECF();

} // namespace tavoren
