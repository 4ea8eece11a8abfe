#pragma once
// "Lançamento de Vales": a voucher typed, altered and deleted. The screen holds the voucher's entry and installment in
// a TDMCprCprpg and hands the save and the deletion to the voucher services (finance/services/UnLancamentoVale.h),
// which write the entry, its title and the desk's movement in one transaction; the screen writes nothing itself.
// The search lists the logged-in company's vouchers. See docs/vouchers.md.

#include "framework/crud/EventosPermissao.h"
#include "framework/data/DataSet.h"
#include "framework/data/Decimal.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

class TDBEdit;
class TDMCprCprpg;

class TFormLancVale : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLancVale(QWidget* parent = nullptr);

    TDMCprCprpg* DM = nullptr; // QCPR the voucher, QCPRPg its installment
    TConstrutorTela Componentes{this};

    QToolButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr,
                *tbImprimir = nullptr, *ToolButton3 = nullptr, *tbSair = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QGroupBox* RGGrupo = nullptr;
    TDBEdit *DBEditParCod = nullptr, *DBEditCCCod = nullptr;
    QLineEdit *EditTCCod = nullptr, *MEditVenc = nullptr, *EditCX = nullptr, *MEConciliacao = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void ToolButton3Click();
    void tbSairClick();
    void RGGrupoClick();
    // The voucher shown: code, descriptions, its collection type, due date, desk and reconciliation day, and group.
    void QueryCPRAfterScroll();
    void DsCPRStateChange();

    // The group chosen: 0 "Funcionário", 1 "R.C.A.", 2 "Motorista".
    int Grupo() const;
    void DefinirGrupo(int Grupo);

    // ---- the lists "Vales Abertos" and "Vales Quitados" and the prints (UnFormLancValeListas.cpp)
    TQuery QueyDocAb, QueryDocQui;
    TDataSource DsDocAb{&QueyDocAb, false}, DsDocQui{&QueryDocQui, false};
    void bbSelAbClick() { SelecionarLista(false); }
    void bbSelQuiClick() { SelecionarLista(true); }
    void SelecionarLista(bool Quitados);
    // "Imprimir" of each list: "CPRValeAb.RAV", "CPRValeQui.RAV".
    void BitBtn1Click() { ImprimirLista(false); }
    void bbImprTitCobClick() { ImprimirLista(true); }
    void ImprimirLista(bool Quitados);
    // "&Imprimir": the voucher shown as a receipt to be signed ("Vale.RAV").
    void tbImprimirClick();
    // A double click on a list: the voucher of the title's latest link, on the entry tab.
    void AbrirValeTitulo(bool Quitados);
    int QuantidadeLista(bool Quitados) const { return Quitados ? m_qtdQui : m_qtdAb; }
    TDecimal TotalLista(bool Quitados) const { return Quitados ? m_totalQui : m_totalAb; }

    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;

private:
    void prepararListas();
    bool editando() const;
    // "FUN", "RCA" or "MOT": the group's code in the titles (doc_vale) and in the party's lookup.
    QString grupo() const;
    // The checks of the movement type, collection type, value and due date; false after a refusal shown.
    bool validarLancamento(QDate& Vencimento);
    void prepararParcela(QDate Vencimento);
    void gravar();

    TPermissoesTela m_permissoes;
    QDateTime m_dataTrabalho;
    bool m_gravando = false;
    bool m_mostrando = false;
    // A new voucher whose save reached the cache but failed in the database: still new at the next attempt.
    bool m_novoPendente = false;
    int m_qtdAb = 0, m_qtdQui = 0;
    TDecimal m_totalAb, m_totalQui;
};

const TDeclaracaoTela& DeclaracaoFormLancVale();

} // namespace tavoren
