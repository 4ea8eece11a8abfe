#pragma once
// The portfolio management ("Gerenciamento de Carteira de Documentos"): a company's open titles of one direction
// listed under the filters (every value bound), some marked and sent to another collection portfolio. The move is the
// title service's (MoverCarteiraTitulos, UnCarteiraTitulos.h): in one transaction each marked title gets only its
// portfolio and a history row of its unchanged status; a title settled meanwhile refuses the whole move. After a
// move the list is selected again, showing the new portfolio. The menu opens it "RECEBER" or "PAGAR" (property
// "Tipo"); one instance serves both.

#include "UnTitulosCobranca.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

// The titles the screen lists.
TTrechoSQL SQLTitulosCarteira(const TFiltroTitulosCobranca& Filtro);

class TFormGerCartDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormGerCartDoc(QWidget* parent = nullptr);

    TQuery QueryDoc;
    TDataSource DsDoc;
    TConstrutorTela Componentes{this};

    QLineEdit *EditDoc = nullptr, *EditNF = nullptr, *EditTC = nullptr, *EditDev = nullptr, *EditNN = nullptr,
              *EditValor = nullptr, *EditObs = nullptr, *EditObsBol = nullptr, *EditCart = nullptr;
    QComboBox *ComboCarteiras = nullptr, *ComboSituacao = nullptr, *ComboData = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QCheckBox* CBQData = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    // "RECEBER" unless the menu opened it with "PAGAR".
    bool Receber() const;
    TFiltroTitulosCobranca Filtro() const;
    int Marcados() const { return m_marcados; }

    void tbGravarClick();
    void tbSelecionarClick();
    void tbSairClick();
    // The current title marked or unmarked (a double click); a title without account is refused.
    void AlternarMarca();
    // The check column's title: every title with an account marked, or all unmarked.
    void MarcarTodos();

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    void mostrarMarcados();
    void preencherCarteiras();

    TGridCustomizado* m_busca = nullptr;
    int m_marcados = 0;
    bool m_mostrada = false;
};

const TDeclaracaoTela& DeclaracaoFormGerCartDoc();

} // namespace tavoren
