#pragma once
// A user report's definition: the report file of the desktop viewer and the ordered filter items of its screen
// (a value edit, a date, a drop-down list, an option group, a code lookup), each with its name - the report's
// parameter - caption, place and options. Every property is text. The definition travels as XML text, kept in
// `relatorio`.`relatorioxml` (UnDMRelatorio.h) and read into memory by each screen that needs it: no file on disk.
//
//     TDadosRelatorioJasper d;
//     d.Jasper = "tv_vendas.jasper";
//     d.AdicionarCampoData()->AtribuirPropriedade("Nome", "P_DTINI");
//     const QString xml = d.Salvar();         // <Configuration><Relatorio>...<Items>...
//     TDadosRelatorioJasper e; e.Carregar(xml);
//
// Element names: "Configuration" > "Relatorio" ("Nome", "Arquivo", "Jasper", "ClasseItems" with "Count" and
// "Item0".."ItemN") and "Items" ("Count", "Item0".. each with the item's properties in their order). Texts keep
// "<", "&" and line breaks (CR as a character reference) as written.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tavoren {

// A definition that cannot be read or an unregistered item class.
class EDefinicaoRelatorio : public std::runtime_error {
public:
    explicit EDefinicaoRelatorio(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

class TItemRelatorioJasper {
public:
    virtual ~TItemRelatorioJasper() = default;
    // The class name the definition records ("TItemCampoValor" ...).
    virtual QString Classe() const { return QStringLiteral("TItemRelatorioJasper"); }
    // The properties in their order: Nome, PosX, PosY, Rotulo, Largura, then the kind's own.
    virtual QStringList Propriedades() const;

    // A property by name; an unknown one is ignored (set) or '' (read).
    void AtribuirPropriedade(const QString& Propriedade, const QString& Valor);
    QString ObterPropriedade(const QString& Propriedade) const;
    // The multi-line properties ("Itens", "SQL").
    static bool PropriedadeGrande(const QString& Propriedade);

    QString Nome() const { return ObterPropriedade(QStringLiteral("Nome")); }
    // A numeric property read as a whole number; `padrao` when it is not one.
    int Numero(const QString& Propriedade, int padrao = 0) const;
    // The lines of a multi-line property (empty lines at the end dropped).
    QStringList Linhas(const QString& Propriedade) const;

private:
    QStringList m_valores; // by the index of Propriedades()
};

class TItemCampoValor : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoValor"); }
    QStringList Propriedades() const override;
};
class TItemCampoData : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoData"); }
};
class TItemCampoSelecao : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoSelecao"); }
    QStringList Propriedades() const override;
};
class TItemCampoRadio : public TItemRelatorioJasper {
public:
    TItemCampoRadio();
    QString Classe() const override { return QStringLiteral("TItemCampoRadio"); }
    QStringList Propriedades() const override;
};
class TItemCampoBusca : public TItemRelatorioJasper {
public:
    QString Classe() const override { return QStringLiteral("TItemCampoBusca"); }
    QStringList Propriedades() const override;
};

// "Campo Valor", "Campo de Data ou Período", "ComboBox", "Radio", "LooKup de Busca"; "Indefinido" for any other.
QString DescreverTipoItem(const TItemRelatorioJasper* Item);

class TDadosRelatorioJasper {
public:
    TDadosRelatorioJasper() = default;
    TDadosRelatorioJasper(const TDadosRelatorioJasper&) = delete;
    TDadosRelatorioJasper& operator=(const TDadosRelatorioJasper&) = delete;

    QString Nome;
    QString Arquivo; // the menu key + ".xml": the definition's name, kept for the stored layout
    QString Jasper;  // the report file: the request's report name
    QStringList ClasseItems;
    std::vector<std::unique_ptr<TItemRelatorioJasper>> Items;

    // An item of a registered class appended; "Classe Não Registrada. <name>" for any other.
    TItemRelatorioJasper* AdicionarItem(const QString& Classe);
    TItemRelatorioJasper* AdicionarCampoValor() { return AdicionarItem(QStringLiteral("TItemCampoValor")); }
    TItemRelatorioJasper* AdicionarCampoData() { return AdicionarItem(QStringLiteral("TItemCampoData")); }
    TItemRelatorioJasper* AdicionarCampoBusca() { return AdicionarItem(QStringLiteral("TItemCampoBusca")); }
    TItemRelatorioJasper* AdicionarCampoSelecao() { return AdicionarItem(QStringLiteral("TItemCampoSelecao")); }
    TItemRelatorioJasper* AdicionarCampoRadio() { return AdicionarItem(QStringLiteral("TItemCampoRadio")); }
    // A new empty item of a registered class, or nullptr.
    static std::unique_ptr<TItemRelatorioJasper> CriarItem(const QString& Classe);

    // The first item of that name (exact), or nullptr.
    TItemRelatorioJasper* LocalizarItem(const QString& Nome) const;
    int IndiceItem(const QString& Nome) const;
    void RemoverItem(const QString& Nome);
    void SubirItem(const QString& Nome) { MoverItem(Nome, 0); }
    void DescerItem(const QString& Nome) { MoverItem(Nome, 1); }
    // 0 up, 1 down; nothing at the edge or for an unknown name.
    void MoverItem(const QString& Nome, int Direcao);
    void AtualizarClasseItems();

    // The definition as XML text, and back. Carregar replaces everything; unreadable text or an unregistered
    // class throws EDefinicaoRelatorio and leaves the definition empty.
    QString Salvar() const;
    void Carregar(const QString& Xml);
    void Limpar();
};

} // namespace tavoren
