#pragma once
// The tax group register "Manutenção de Grupos de Tributações" (key "formgt"): table gt, its key from seq_gt, the
// ICMS, ST, Simples Nacional, ECF and ISSQN settings of a contributor and of a non-contributor, the group's CFOPs
// (exit ones), situation codes and benefits, and its message (a long text). The columns it writes that the
// invoicing reads under other names are twins of them (migration 0910), so a group typed here reaches the notes.
// A group stays while an NCM rule names it (asked first) or any other rule or operation does (its keys).

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QComboBox;

namespace tavoren {

class TFormGT;

class ModeloGT : public ModeloBase {
public:
    ModeloGT(TDataSource* Fonte, TFormGT& Tela);
    void AoNovoRegistro(TDataSet& DataSet) override;
    // The three modality lists' positions into their columns.
    void AntesGravar(TDataSet& DataSet) override;

private:
    TFormGT& m_tela;
};

const TDeclaracaoTela& DeclaracaoFormGT();

class TFormGT : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormGT(QWidget* parent = nullptr);

    // The base modalities of a contributor, of its ST and of a non-contributor: the NF-e's codes, by position.
    QComboBox* ComboModalidade = nullptr;
    QComboBox* ComboModalidadeST = nullptr;
    QComboBox* ComboModalidadeNC = nullptr;

    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;
    void tbCopiarClick() override;

private:
    void MostrarModalidades();
};

} // namespace tavoren
