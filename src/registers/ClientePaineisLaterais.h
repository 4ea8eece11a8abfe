#pragma once
// The entry panels of the client side tables: a small panel of plain edits over a grid of one side dataset of
// TClienteTabelasLaterais. The client register places them on its pages; each is a group box whose children
// carry fixed object names.
//
// The protocol shared by the panels: leaving the key edit with a changed value that names an existing row asks
// "Alterar" (the row into the panel) / "Excluir" (the row deleted) / "Cancelar" (the panel cleared); Enter in the
// confirming edit checks the panel and writes it over the row with the same key or as a new row; a double click
// on the grid brings the row's key back into the key edit and asks the same question; leaving the group box
// clears the panel. Refusals are warnings that keep what was typed.

#include "ClienteTabelasLaterais.h"
#include "ConstrutorTela.h"
#include "ServicosConsulta.h"

#include <QGroupBox>
#include <QHash>
#include <QPointer>

#include <optional>

namespace tavoren {

class TDataSource;
class TLookup;

// A refusal of the panel: the message and the control to correct.
struct TRecusaPainel {
    QString mensagem;
    QWidget* controle = nullptr;
};

class TPainelLateral : public QGroupBox {
    Q_OBJECT
public:
    TPainelLateral(const QString& titulo, const QString& nome, TClienteTabelasLaterais& tabelas, TDataSource& fonte,
                   QWidget* parent = nullptr);

    TDBGrid* Grade = nullptr;
    QLineEdit* Chave() const { return m_chave; }
    QLineEdit* Confirmacao() const { return m_confirmacao; }

    // The entry controls follow the client's state (and, for some panels, the management right).
    void Habilitar(bool editando, bool gerencial);
    bool PrecisaDireitoGerencial() const { return m_gerencial; }
    // Enter in the confirming edit.
    void Confirmar();
    // Leaving the key edit; `alterado` also when the text equals the one it was entered with.
    void SairChave(bool alterado);
    // Double click on the grid.
    void CarregarChaveDaGrade();
    virtual void Limpar();

protected:
    // Checks the panel; throws TRecusaPainel.
    virtual void Validar() = 0;
    // Writes the panel into the dataset.
    virtual void Escrever() = 0;
    // The key typed; '' when it names nothing (an invalid or unknown code).
    virtual QString ChaveDigitada();
    // Positions the dataset on the row of the key; false when there is none.
    virtual bool Localizar(const QString& chave) = 0;
    // "Alterar": the current row into the panel.
    virtual void Carregar() {}
    virtual void AposExcluir() {}
    // The text the grid's current row gives the key edit.
    virtual QString ChaveDaLinha() = 0;

    // The panel's controls from its declaration (the grid's data source is "tabela"): plain edits (tag "valor":
    // numbers, right aligned; "maiusculas": upper case as typed; Tamanho: the most characters), lists, code edits
    // with their lookup (space or the button open the list, digits only) and the grid.
    void Construir(const TDeclaracaoTela& declaracao);
    // Values of the code edits' lookups (the alternative reps': the client's main rep).
    virtual QVariantList ValoresLookup() const { return {}; }
    void DefinirChave(QLineEdit* e);
    void DefinirConfirmacao(QLineEdit* e);
    void Recusar(const QString& mensagem, QWidget* controle) const { throw TRecusaPainel{mensagem, controle}; }
    // A code edit's validation on leaving: true when it names a known code (its description filled).
    bool ValidarCodigo(QLineEdit* e);
    // A code edit's search list; true when a row was taken.
    bool Pesquisar(QLineEdit* e);
    const TLookup* LookupDe(QLineEdit* e) const;
    // Text of a date edit as a date (invalid when empty); a typed date that is not valid refuses silently after
    // the warning of the date check.
    QDate LerData(QLineEdit* e);
    static QString TextoData(const TField& f);

    TClienteTabelasLaterais& T;
    TDataSource& m_fonte;
    TConstrutorTela m_componentes{this};
    QHash<QLineEdit*, TConstrutorTela::TLookupConstruido> m_lookups;
    QPointer<QLineEdit> m_chave, m_confirmacao;
    QList<QWidget*> m_controles;  // cleared with the panel, enabled with it
    QList<QLineEdit*> m_descricoes;
    QLineEdit* m_descricaoChave = nullptr;
    QAbstractButton* m_botaoChave = nullptr;
    bool m_gerencial = false;
    bool m_adicionando = false;

private:
    void FocoMudou(QWidget* antes, QWidget* agora);
    QString m_textoEntrada;
};

// "Sócios": CPF, name, birth date.
class TPainelSocios : public TPainelLateral {
    Q_OBJECT
public:
    TPainelSocios(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditSocCPF, *EditSocNome, *EditSocDtNasc;

protected:
    QString ChaveDigitada() override;
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;
};

// "Comerciais / Pessoais".
class TPainelReferencias : public TPainelLateral {
    Q_OBJECT
public:
    TPainelReferencias(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditRefNumero, *EditRefLocal, *EditRefFone, *EditRefContato, *EditRefCelular, *EditRefDesde,
        *EditRefMaiorCompra, *EditRefUltCompra, *EditRefFormaPag, *EditRefLimite, *EditRefMediaAtraso, *EditRefEmail,
        *EditRefObs;
    QComboBox* ComboRefTipo; // "Comercial" / "Pessoal"
    // The current reference row into the panel (the grid's after-scroll; also for the sales data module).
    void CarregarReferencia();
    bool Adicionando() const { return m_adicionando; }

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override { CarregarReferencia(); }
    void AposExcluir() override;
    QString ChaveDaLinha() override;
};

// "Bancárias".
class TPainelBancos : public TPainelLateral {
    Q_OBJECT
public:
    TPainelBancos(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *Edit28, *EditBanDes, *EditBanAg, *EditBanCC, *EditBanFone, *EditBanContato, *EditBanObs;

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;
};

// "Proteções ao Crédito".
class TPainelProtecaoCredito : public TPainelLateral {
    Q_OBJECT
public:
    TPainelProtecaoCredito(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *Edit34, *EditPCredDes, *EditPCredObs;

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;
};

// "Tipos de Cobrança".
class TPainelTiposCobranca : public TPainelLateral {
    Q_OBJECT
public:
    TPainelTiposCobranca(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditDadosTcCod, *EditDadosTcDes, *EditDadosTcSeq;

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    void AposExcluir() override;
    QString ChaveDaLinha() override;
};

// "Vendedores Alternativos": Enter in the code, or a choice in the list, adds or removes the rep.
class TPainelRCAAlternativos : public TPainelLateral {
    Q_OBJECT
public:
    TPainelRCAAlternativos(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditRCARcaAltCod, *EditRCARcaAltDes;
    void AlternarRCA();

protected:
    QVariantList ValoresLookup() const override { return {T.RepPrincipal ? T.RepPrincipal() : 0}; }
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    QString ChaveDaLinha() override;
};

// "Planos de Pagamento Especiais".
class TPainelPlanosEspeciais : public TPainelLateral {
    Q_OBJECT
public:
    TPainelPlanosEspeciais(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditCliPlpgCod, *EditCliPlpgDes, *EditCliPlpgConfirma;

protected:
    void Validar() override;
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    QString ChaveDaLinha() override;
};

// "Outros Endereços".
class TPainelOutrosEnderecos : public TPainelLateral {
    Q_OBJECT
public:
    TPainelOutrosEnderecos(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    QLineEdit *EditCliEndSeq, *EditCliEndRua, *EditCliEndNro, *EditCliEndBai, *EditCliEndInstituicao,
        *EditCliEndLocCod, *EditCliEndLocDes, *EditCliEndMunCod, *EditCliEndMunDes, *EditCliEndMunUf, *EditCliEndCep,
        *EditCliEndFone, *EditCliEndInvestidor;
    QComboBox* ComboCliEndTipo; // "Entrega" / "Cobrança"
    // Where the postal-code lookup asks (unset: the workstation's settings when the CEP edit is left).
    std::optional<TServicosConsulta> Servicos;
    // Leaving the CEP edit with an empty street: the address of the CEP looked up in the background.
    void ConsultarCEP();

protected:
    void Validar() override {}
    void Escrever() override;
    bool Localizar(const QString& chave) override;
    void Carregar() override;
    QString ChaveDaLinha() override;
};

// "Livro por Empresa": the grid of one row per company; only "Cód.Livro" is typed, in the grid.
class TPainelLivrosEmpresa : public QGroupBox {
    Q_OBJECT
public:
    TPainelLivrosEmpresa(TClienteTabelasLaterais& t, QWidget* parent = nullptr);
    TDBGrid* DBGridLP;
    void Habilitar(bool editando, bool gerencial);
    // Leaving the book cell (or Enter in it): the book checked against the delivery municipality's state.
    void ValidarLivro(bool pesquisar);

private:
    void FocoMudou(QWidget* antes, QWidget* agora);
    TClienteTabelasLaterais& T;
    QVariant m_livroEntrada;
};

} // namespace tavoren
