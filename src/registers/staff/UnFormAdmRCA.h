#pragma once
// "Administração de RCA": chosen settings applied to many sales representatives at once. The user filters the
// representatives, marks them and applies one set of changes; each representative is changed in a transaction of
// its own, so a failure leaves it as it was and the earlier ones changed. Opened by the dispatcher key
// "formadmrca".

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>

class QDateEdit;
class QDateTimeEdit;
class QProgressBar;
class QTabWidget;

namespace tavoren {

class TGridCustomizado;

class TFormAdmRCA : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmRCA(QWidget* parent = nullptr);

    TQuery QueryRCA;
    TDataSource DSRCA;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QDateTimeEdit* dtADebCred = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void tbSelecionarClick();
    void bbAplicarClick();
    void tbSairClick() { close(); }
    // The changes for the current row, inside its own transaction.
    void AplicarAlteracoesRCA();
    // One column from an edit: written when the edit's number is above 0.
    void AtualizarCampoRCA(const QString& Coluna, const char* Edit);
    int ContarMarcados();

private:
    QString texto(const char* edit) const;
    int opcao(const char* grupo) const;
    TGridCustomizado* m_grade = nullptr;
    QDateTime m_dataDefinicao; // "Dt.Definição" as the screen set it
};

} // namespace tavoren
