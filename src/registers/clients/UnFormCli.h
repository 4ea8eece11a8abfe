#pragma once
// The client register, a party register (TFormCadastroParceiro) of role `cli`: one client at a time - its party
// row, its client row and, on the pages kept for them, its side tables and consultations. The save writes party,
// client, long texts, management log and side tables and clears the record-edit mark in one transaction; a new
// client gets the installation's defaults (f_inserir_cliente_padrao) in it. How a register is built:
// docs/registers.md.
//
// One instance at a time (TelaGlobal("TFormCli")); opened by the dispatcher key "formcli".

#include "framework/crud/UnFormCadastroParceiro.h"
#include "framework/data/ValoresGuardados.h"

#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tavoren {

class TDBComboBox;
class TDBEdit;
class TDBRadioGroup;

// What the other pages of the register hand in (each may stay empty): the client side tables and the
// consultations are built by their own units and plug in here.
class TFormCli;
struct TPaginasCliente {
    // The side tables belong to the screen that asks (its own instance).
    // The side datasets, in the order the save applies them (each keyed by the client code, cached updates).
    std::function<QList<TDataSet*>(TFormCli& Form)> TabelasLaterais;
    // Reopens the side tables on the client code (0: empty).
    std::function<void(TFormCli& Form, int Cliente)> AbrirTabelasLaterais;
    // Inside the save's transaction, after the client row: completes the side rows' client code and applies them.
    std::function<void(TFormCli& Form, int Cliente)> GravarTabelasLaterais;
    // True when the collection types have changes of their own in this save (the management log notes it).
    std::function<bool(TFormCli& Form)> TiposCobrancaAlterados;
    // The side tables' checks of an existing client's save, before its transaction (TExcecaoDataSet).
    std::function<void(TFormCli& Form)> ValidarTabelasLaterais;
    // Reopens the consultations on the client.
    std::function<void(TFormCli& Form, int Cliente)> AbrirConsultas;
    // Inside the save's transaction: what the consultations let the user change (the client stock marks).
    std::function<void(TFormCli& Form, int Cliente, bool LivroAlterado)> GravarConsultas;
};
TPaginasCliente& PaginasCliente();

// The register's components, fields and lookups (UnFormCliTela.cpp).
const TDeclaracaoTela& DeclaracaoFormCli();

class TFormCli : public TFormCadastroParceiro {
    Q_OBJECT
public:
    explicit TFormCli(QWidget* parent = nullptr);

    TQuery& QueryCli = QueryPapel;
    TDataSource& DsCli = DsPapel;

    bool DireitoGerencial = false; // "ALTERAR_DADO_GERENCIAL_CLIENTE"
    int LivroPrecoCarregado = 0;   // clilpcod as last loaded

    // The management data as loaded: a save that changes it writes the management log.
    TValoresGuardados CliDGLog{{QStringLiteral("clilim"), QStringLiteral("clibloq"), QStringLiteral("clinegociacao"),
                                QStringLiteral("cli_plano_pagamento"), QStringLiteral("cli_pv_desc"),
                                QStringLiteral("cli_perc_bon_troca_pv")}};

    // ---- the components the handlers use (every one is found by name in Componentes)
    QLabel* PanelTitulo = nullptr;
    TDBEdit *DBEdit5 = nullptr, *DBEditParMunCod = nullptr, *DbEditRespAbasCod = nullptr;
    TDBComboBox* DBComboContrICMS = nullptr;
    TDBRadioGroup *DBRGStatus = nullptr, *DBRadioGroup1 = nullptr;
    QGroupBox* CliRGSituacao = nullptr; // "Ativo" / "Inativo": property ItemIndex
    QLabel* LabelRespAbas = nullptr;
    QWidget *PanelOculto = nullptr, *PanelMatriz = nullptr, *PanelCabecasGado = nullptr;
    QPlainTextEdit *MemoRefEnt = nullptr, *MemoRefCob = nullptr, *MemoBloqObs = nullptr;
    QComboBox *ComboRepetir = nullptr, *ComboVisita = nullptr;
    QLineEdit* EditLimiteDisp = nullptr;
    // Pages filled by the side tables and the consultations.
    QWidget *TabOutrosEnderecos = nullptr, *TabSocios = nullptr, *TabReferencias = nullptr, *TabConsulta = nullptr;

    void tbNovoClick();
    void tbBuscarClick();
    void tbFichaClick();
    void DBEditParCNPJCPFExit();
    void DBEdit5Exit();
    void DBRGStatusChange();
    void DBRadioGroup1Change();
    void ComboRepetirChange();
    void CheckBox8Click();

    // The client code shown (0 when none).
    int CodigoCliente() const { return Codigo(); }
    // The client whose record-edit mark this screen holds (0 when none).
    int ClienteMarcado() const { return Parceiro.Marcado(); }

protected:
    void AoNovoPapel(TDataSet& Cli) override;
    void AntesGravarPapel(TDataSet& Cli) override;
    void RegrasPapel(TDataSet& Par, bool Inclusao) override;
    void GravarDependentes(bool Inclusao, int Codigo) override;
    void AposGravar() override;
    void AoCarregar(int Codigo) override;
    void AoMudarEstado(bool Editando) override;
    QList<TGuardaExclusao> GuardasExclusao(int Codigo) override;

private:
    // The party's document rules that belong to the client (Parceiro's hook).
    void regrasDocumento(TDataSet& Par);
    // The address repeat: copies the commercial address into the chosen addresses; `limpar` blanks the others.
    void aplicarRepeticao(int escolha, bool limpar);
    // One of the two addresses copied from the commercial one, or blanked.
    void repetirEndereco(bool entrega, bool copiar);
    void avisarDuplicado();
    QLineEdit* edit(const char* nome) const { return Componentes.Controle<QLineEdit>(QLatin1String(nome)); }
};

} // namespace tavoren
