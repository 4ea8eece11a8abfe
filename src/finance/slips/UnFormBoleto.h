#pragma once
// "Configurações de Boletos" (key "frmboleto"): the bank-slip settings, one row of boleto per assignor account at a
// bank - the assignor, the fixed instructions, the remittance, return, web-service and e-mail settings - and, per
// bank, the return occurrences (boleto_ocorrencia) with what each does to a title; every setting of one bank shows
// and edits the same occurrences. The occurrences typed are held in memory and written with the setting in its one
// transaction (a failure leaves neither); typed into a new setting before its bank code, they follow the bank code
// it is saved with. The client secret and the e-mail password are never shown: their edits stay empty, a blank
// keeps the stored value and a new one replaces it. The settings are data only: nothing here sends or reads bank
// files.

#include "framework/crud/UnBaseCadastro.h"
#include "framework/data/UnModeloBase.h"

class QLineEdit;
class QAbstractButton;
class QGroupBox;

namespace tavoren {

class TFormBoleto;

class ModeloBoleto : public ModeloBase {
public:
    ModeloBoleto(TDataSource* Fonte, TFormBoleto& Tela);
    void AntesGravar(TDataSet& DataSet) override;
    // Inside the setting's transaction: the occurrences, under the bank code saved.
    void AntesAplicar(TDataSet& DataSet) override;

private:
    TFormBoleto& m_tela;
};

const TDeclaracaoTela& DeclaracaoFormBoleto();

class TFormBoleto : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormBoleto(QWidget* parent = nullptr);

    TUpdateSQL UsOcorrencia;
    TQuery QOcorrencia;
    TDataSource DsOcorrencia;

    QLineEdit *EditOcorrencia = nullptr, *EditDescricao = nullptr, *EditLancaCaixa = nullptr, *EditBaixaDoc = nullptr,
              *EditSta = nullptr, *EditCarteira = nullptr, *EditCarteiraBanco = nullptr;
    QGroupBox* GroupBoxOcorrencia = nullptr;

    // Enter in "Lanca Caixa?": the entry's checks in order, then the row written into the list in memory.
    void GravarOcorrencia();
    // Leaving "Carteira" with a code and a wallet of a listed row: Alterar / Excluir / Cancelar.
    void CarteiraExit();
    // The grid's double click while editing: its wallet and code brought back, then as leaving "Carteira".
    void DBGridOcorrenciaDblClick();
    void LimparOcorrencia();
    void bbLogoClick();

    // The occurrences written by the setting's transaction: confirmed once it committed.
    void OcorrenciasAplicadas() { m_ocorrenciasAplicadas = true; }
    bool Gravando() const { return m_gravando; }
    void DefinirGravando(bool g) { m_gravando = g; }

    void QueryCadastroAfterScroll(TDataSet& DataSet) override;
    void DsCadastroStateChange(TDataSource& Sender) override;

private:
    void abrirOcorrencias();
    bool m_gravando = false, m_ocorrenciasAplicadas = false;
};

} // namespace tavoren
