#pragma once
// "Gerencial": four managerial reports of the report server - accumulated sales, the sales commission (summary or
// detail), the stock position and the basket's technical sheet - each asked of the database for its address
// (f_retornar_url_jasperreader, through AbrirRelatorioNavegador: every value percent-encoded) and shown in the
// program's report window. A company without a report server is the routine's warning; nothing opens. Key
// "formgerencial".

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tavoren {

class TFormGerencial : public TFormBase {
    Q_OBJECT
public:
    explicit TFormGerencial(QWidget* parent = nullptr);

    TConstrutorTela Tela{this};

    // The month of today in the two periods.
    void FormShow() override;
    void bbImprVenAcumClick();
    void bbImprComissClick();
    void bbImprPosEstClick();
    void bbImprFichaTecClick();

    // The parameter text of a button as it goes to the server (values percent-encoded), for the tests' eyes.
    QString UltimosParametros() const { return m_ultimos; }

private:
    // The edit's text as a whole number ("007" 7), 0 when empty or none.
    int Codigo(const char* Edit) const;
    // A required code: 0 says the message, focuses and selects the edit.
    bool Exigir(const char* Edit, const char* Mensagem) const;
    QString Data(const char* Editor) const;
    void Abrir(const QString& Relatorio, const QList<QPair<QString, QString>>& Pares);
    QString m_ultimos;
};

const TDeclaracaoTela& DeclaracaoFormGerencial();

} // namespace tavoren
