#pragma once
// "Conhecimento de Frete": a freight bill of the carrier that carried invoices, incoming (a payable; menu
// "frmcfrete_ent" and the goods entry's "Frete - Entrada") or outgoing (a receivable; "frmcfrete_sai"), the kind
// fixed while the screen is open (its "Flag": 1 outgoing). The bill's invoices are chosen by number among the
// company's unlinked, uncancelled ones; its installments are typed in the "Financeiro" panel. The save and the
// deletion are TLancamentoCFrete's (UnLancamentoCFrete.h); once a title of the bill moved, its number, series,
// carrier, total and installments are locked and it cannot be deleted. Components in UnFrmCFreteTela.cpp.

#include "UnDMCFrete.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/search/PainelParcelas.h"
#include "framework/widgets/ConstrutorTela.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tavoren {

class TDBEdit;
class TDBGrid;
class TPainelGRID;

const TDeclaracaoTela& DeclaracaoFrmCFrete();
// The installments' columns of the "Financeiro" panel.
inline constexpr TColunasParcela kParcelasCFrete{"cfpgcod", "cfpgtccod", "cfpgv", "cfpgdvenc"};

class TFrmCFrete : public TFormCRUD {
    Q_OBJECT
public:
    explicit TFrmCFrete(QWidget* parent = nullptr);
    ~TFrmCFrete() override;

    TDataSource* GetDataSourcePrincipal() override;

    TDMCFrete* DM;
    TConstrutorTela Componentes{this};
    QLabel* PanelTitulo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBoxModelo = nullptr;
    TDBEdit *DBEditOpNF = nullptr, *DBEditForn = nullptr, *DBEditCSTPis = nullptr, *DBEditAliqPis = nullptr;
    QLineEdit *EditNFNum = nullptr, *EditNFSerie = nullptr, *EditNFParc = nullptr, *EditNFParDes = nullptr;
    QLineEdit *EditParcela = nullptr, *EditTCParc = nullptr, *EditTCParcDes = nullptr, *EditValorParc = nullptr,
              *EditVencimento = nullptr;
    TDBGrid *DBGridNotas = nullptr, *DBGridParcelas = nullptr;

    // 0 incoming, 1 outgoing: the screen's "Flag" as its opener set it (none: incoming).
    int Tipo() const;
    // The bill of that id shown.
    void Abrir(int Id);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // Saves; false (the message shown, the editing kept) when refused or failed.
    bool Gravar();
    // Deletes the shown bill after the confirmation; false when refused, failed or not confirmed.
    bool Excluir();

    void EditNFNumExit();
    void IncluirNota();
    void DBGridNotasDblClick();
    void DBEditVICMSEnter();
    void DBEditVlPisEnter();
    void DBEditVlCofinsEnter();
    // The PIS rate of the chosen PIS/COFINS CST, its edit locked unless the CST lets it be edited.
    void CarregarAliquotaCST();
    // The editors' enabling by state, the operation's "Gerar Conta" and whether the bill's titles are untouched.
    void HabilitarCampos();

    void FormKeyPress(QChar& Key) override;

protected:
    void AoInicializar() override;
    void showEvent(QShowEvent* e) override;

private:
    void RegistroMudou();
    void LimparNota();
    bool m_tipoAplicado = false;
    int m_nfcod = 0;
    std::unique_ptr<TPainelGRID> m_painel;
};

} // namespace tavoren
