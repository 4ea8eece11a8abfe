#pragma once
// "Configurações de CTe": the logged-in company's CT-e settings row (confcte) — the folder the XML files go to, the
// certificate's serial number, the environment and the state of the tax authority. A company without a row gets
// one when it is saved. "&Salvar" writes it and closes; "&Cancelar" and Esc close without saving. A plain dialog,
// opened from the transmission screen; its components are declared in UnFormCTeConfigTela.cpp.

#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosControle.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace tavoren {

class TDMConfCTe;
class TDBEdit;

const TDeclaracaoTela& DeclaracaoFormCTeConfig();

class TFormCTeConfig : public QDialog, public IPreviaTeclado {
    Q_OBJECT
public:
    explicit TFormCTeConfig(QWidget* parent = nullptr);
    ~TFormCTeConfig() override;

    TDMConfCTe* DM;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    TDBEdit *DBEditDirXml = nullptr, *DBEditNumSerie = nullptr;
    QComboBox* ComboBoxAmbiente = nullptr;
    QPushButton *bbSalvar = nullptr, *bbFechar = nullptr;

    void bbSalvarClick();
    void bbFecharClick();
    void SpeedButton2Click();
    // The modal run through the answer provider.
    int ShowModal();
    // True once "&Salvar" wrote the row.
    bool Salvo() const { return m_salvo; }

    // The certificate's help text shown under its number.
    static const QString AjudaCertificado;

protected:
    bool PreviaTecladoAtiva() const override { return true; }
    void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) override;
    void CaracterePrevia(QChar&) override {}
    void done(int r) override;

private:
    bool m_salvo = false;
};

} // namespace tavoren
