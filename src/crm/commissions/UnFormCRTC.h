#pragma once
// "Manutenção de Comissões por Tipo de Cobrança" (menu Comercial > Comissão > Por Tipo de Cobrança, key
// "formcrtc"): the rates of one representative category per collection type in the logged-in company, over the
// sales data module's QueryCRTC. While the user types, the changes stay in the data set's cache and no transaction
// is open, so the workstation's other work (an order saved meanwhile) never waits on this screen; "Gravar" writes
// them in one transaction. A failed save is shown and keeps the cache: the screen stays in alteration and saves
// again. The components are declared in UnFormCRTCTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tavoren {

class TDBGrid;
class TQuery;

const TDeclaracaoTela& DeclaracaoFormCRTC();

class TFormCRTC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCRTC(QWidget* parent = nullptr);
    ~TFormCRTC() override;

    TConstrutorTela Componentes{this};
    QLabel* PanelCodigo = nullptr;
    QLineEdit *EditCRCod = nullptr, *EditCRDes = nullptr;
    QLineEdit *EditTC = nullptr, *EditTCDes = nullptr, *EditPercCom = nullptr, *EditPercDesc = nullptr,
              *EditPercDed = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbSair = nullptr;
    TDBGrid* DBGrid1 = nullptr;

    TQuery& Query() const;
    bool Alterando() const { return m_alterando; }
    // The category shown (the search's choice).
    void MostrarCategoria(int Categoria);

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    void tbBuscarClick();
    void tbAlterarClick();
    // True when written (or nothing was pending); a failure is shown and the alteration goes on.
    bool tbGravarClick();
    // Leaving the collection type: an existing row asks what to do with it.
    void EditTCExit();
    // Enter in "% Dedução": the typed rates into the cache.
    void GravarEntrada();
    void DBGrid1DblClick();
    // Leaves alteration without saving: the cache dropped, the rows read again.
    void Desistir();

private:
    void habilitarEntrada(bool Sim);
    void limparEntrada();
    bool m_alterando = false;
    QString m_tcAnterior;
};

} // namespace tavoren
