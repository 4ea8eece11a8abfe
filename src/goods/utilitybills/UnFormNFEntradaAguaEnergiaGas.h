#pragma once
// The utility bill entry "Entrada de Água/Energia Elétrica/Gás" (dispatcher key "formnfentradaaguaenergiagas"): an
// electricity, gas, water or other service bill received by the company, as a header (serv) with its service lines
// (servi) of the screen's own data module (TDMServ), saved with its payable: one installment and, unless payables
// wait for authorisation, one title. A saved bill is never altered, only deleted. The components are declared in
// UnFormNFEntradaAguaEnergiaGasTela.cpp.

#include "UnDMServ.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/ConstrutorTela.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TFormNFEntradaAguaEnergiaGas : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFormNFEntradaAguaEnergiaGas(QWidget* parent = nullptr);

    TDataSource* GetDataSourcePrincipal() override { return &DM->DsServ; }

    // The consumption classes of a model, the blank entry first.
    static QStringList ClassesConsumo(const QString& Modelo);

    TDMServ* DM;
    TConstrutorTela Componentes{this};
    QTabWidget* PageControl1 = nullptr;
    QComboBox *cbModelo = nullptr, *cbConsumo = nullptr, *cbTipoLigacao = nullptr, *cbGrupoTensao = nullptr;
    QDateEdit* DateVencimento = nullptr;
    QPlainTextEdit* MemoObs = nullptr;
    QLineEdit *EditServCod = nullptr, *EditServDes = nullptr, *EditVlTotal = nullptr, *EditObsItem = nullptr,
              *EditCFOP = nullptr, *EditCST = nullptr, *EditCSTPisCofins = nullptr;

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void FormShow() override;

    void AplicarModelo();
    void CalcularImpostosItem();
    void TratarItemExistente();
    // The refusal of the line panel, focusing its field; empty when the line may be written.
    QString ValidarItem();
    void GravarItem();
    void IncluirItem();
    void CarregarObservacao();
    void GravarObservacao();
    void LancarContaPagar();
    // The refusal of deleting the bill shown; empty when it may be deleted.
    QString ValidarExclusao();

    void EditServCodExit();
    void EditVlTotalExit();
    // A line of the grid back into the panel, through the existing-line question.
    void DBGridItensDblClick();
    void EditOperacaoExit();
    void sbAddForClick();

private:
    void AoMudarDeRegistro();
    void AoMudarEstado();
    void HabilitarEletrica();
    void LimparItem();
    QLineEdit* Imposto(const char* nome) const;
    QString m_observacao;
    bool m_tratandoItem = false;
    RegistroOperacaoFiscal m_operacao;
};

const TDeclaracaoTela& DeclaracaoFormNFEntradaAguaEnergiaGas();

} // namespace tavoren
