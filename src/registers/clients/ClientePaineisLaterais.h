#pragma once
// The entry panels of the client side tables: a small panel of plain edits over a grid of one side dataset of
// TClienteTabelasLaterais. The client register places them on its pages; each is a group box whose children
// carry fixed object names.
//
// The panels' protocol is TPainelEntrada's (PainelEntrada.h).

#include "ClienteTabelasLaterais.h"
#include "registers/PainelEntrada.h"
#include "registers/lookups/ServicosConsulta.h"

#include <QGroupBox>
#include <QHash>
#include <QPointer>

#include <optional>

namespace tavoren {

class TDataSource;
class TLookup;

// The client's panels: an entry panel over one of the client's side tables.
class TPainelLateral : public TPainelEntrada {
    Q_OBJECT
public:
    TPainelLateral(const QString& titulo, const QString& nome, TClienteTabelasLaterais& tabelas, TDataSource& fonte,
                   QWidget* parent = nullptr)
        : TPainelEntrada(titulo, nome, fonte, parent), T(tabelas)
    {
    }

protected:
    TClienteTabelasLaterais& T;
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
    // Leaving the group for another control of the window: the company books checked.
    void SairDoGrupo();
    TClienteTabelasLaterais& T;
    QVariant m_livroEntrada;
};

} // namespace tavoren
