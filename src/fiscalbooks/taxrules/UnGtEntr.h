#pragma once
// The entry tax group register "Manutenção de Grupos de Tributações de Entrada" (key "formgtentr"): table gtentr,
// its key from seq_gtentr, the ICMS and ST settings a supplier's products take on entry (the supplier register
// assigns a group to them, fpt.fptgtentrcod), and the group's message, saved with the group in its transaction. A
// group stays while a supplier's product uses it.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QComboBox;

namespace tavoren {

class TFormGtEntr;

class ModeloGtEntr : public ModeloBase {
public:
    ModeloGtEntr(TDataSource* Fonte, TFormGtEntr& Tela);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // The two modality lists' positions into their columns.
    void AntesGravar(TDataSet& DataSet) override;

private:
    TFormGtEntr& m_tela;
};

const TDeclaracaoTela& DeclaracaoFormGtEntr();

class TFormGtEntr : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormGtEntr(QWidget* parent = nullptr);

    QComboBox* ComboModBC = nullptr;
    QComboBox* ComboModBCST = nullptr;

    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;

private:
    void MostrarModalidades();
};

} // namespace tavoren
