// The Sintegra screen's components in screen order and the fields of its inventory grid; the behaviour is in
// UnFormSintegra.cpp (docs/screens.md).

#include "UnFormSintegra.h"

#include "framework/data/EventosFiscais.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace tavoren {

namespace {

// The controls come as factory functions because Controle takes the function's address and no
// widget can exist while the declaration is built. The result is typed as QWidget, yet Em stores
// it in Dtini and Dtfim, so the object made here must stay a QDateTimeEdit. Seconds are in the
// format because both limits of the period are full date-times; the inventory date uses
// SeletorData instead.
QWidget* DataHora()
{
    auto* d = new QDateTimeEdit;
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    d->setCalendarPopup(true);
    return d;
}

// The names stand in calendar order from index 0, so the item at index 0 is NomeMes(1) and the one
// at index 11 is NomeMes(12). Code that turns the chosen item into a month has to add one.
QStringList Meses()
{
    QStringList meses;
    for (int m = 1; m <= 12; ++m)
        meses << NomeMes(m);
    return meses;
}

// EditAno is bound to this control, so it has to stay a QSpinBox.
QWidget* Ano()
{
    auto* s = new QSpinBox;
    // A QSpinBox starts with the range 0 to 99 and clamps what it is given, so without this line a
    // year such as 2024 would turn into 99.
    s->setRange(1900, 9999);
    return s;
}

} // namespace

// Describes the screen as a flat list whose order is the layout. Painel, Abas, Pagina and Grupo
// open a container that a later Fim closes, so the last Fim closes PageControl1, and an entry
// moved past a Fim lands in another container. Em names the form member that receives the control,
// and AoClicar the method a click runs.
const TDeclaracaoTela& DeclaracaoFormSintegra()
{
    using F = TFormSintegra;
    // Built on the first call and shared by later ones, so nothing that belongs to a single form
    // may be put in it; members and handlers are therefore given as pointers to members. The texts
    // of ComboFinalidade carry the codes 1, 2, 3 and 5: the item at index 3 is code 5, so index
    // plus one is not the code there.
    static const TDeclaracaoTela t{
        Tela("FormSintegra", "Sintegra").Dimensoes(800, 560).Margens(4),
        Faixa("PanelTitulo", "SINTEGRA [v24.02.07.01]").Colunas(4),
        Linha(),
        Painel("ToolBar1").Colunas(4),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Dica("Nova geração").AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGerar", "&Gerar").LarguraMinima(70).Dica("Gera o arquivo Sintegra").AoClicar(&F::tbGerarClick)
              .Em(&F::tbGerar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Dica("Conteúdo de Ajudas"),
          Botao("tbSair", "&Sair").LarguraMinima(70).Dica("Retorna").AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Rotulo("lbProgresso", "").Em(&F::lbProgresso),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(4).Esticada().Em(&F::PageControl1),
        Pagina("TabSheet1", "Filtros"),
          Grupo("GroupBox1", "Arquivo Sintegra - Validador 5.2.7").Colunas(4).Esticada(),
            Rotulo("LabelMes", "Mês").Em(&F::LabelMes),
            Combo("ComboMes", "").Itens(Meses()).LarguraMaxima(140).Em(&F::ComboMes),
            Rotulo("LabelAno", "Ano").Em(&F::LabelAno),
            Controle("EditAno", &Ano).LarguraMaxima(90).Em(&F::EditAno),
            Linha(),
            Rotulo("LabelInicio", "Início").Em(&F::LabelInicio),
            Controle("Dtini", &DataHora).LarguraMaxima(170).Em(&F::Dtini),
            Rotulo("LabelFim", "Fim").Em(&F::LabelFim),
            Controle("Dtfim", &DataHora).LarguraMaxima(170).Em(&F::Dtfim),
            Linha(),
            Edit("EditEspecie", "Espécie").Tamanho(6).LarguraMaxima(80).Em(&F::EditEspecie),
            Combo("ComboNat", "").Itens({"Entrada", "Saída", "Entrada / Saída"}).Colunas(2).LarguraMaxima(160)
                .Em(&F::ComboNat),
            Linha(),
            Check("cbEnviarInv", "", "Enviar Inventário").Em(&F::cbEnviarInv),
            Rotulo("LabelDtInventario", "Data do Inventário"),
            SeletorData("DtInventario").LarguraMaxima(120).Em(&F::DtInventario),
            Linha(),
            Combo("ComboFinalidade", "", "Finalidade do Arquivo")
                .Itens({"1-Normal",
                        "2-Retificação total de arquivo: substituição total de informações prestadas pelo "
                        "contribuinte referentes a este período",
                        "3-Retificação aditiva de arquivo: acréscimo de informação não incluída em arquivos já "
                        "apresentados",
                        "5-Desfazimento: arquivo de informação referente a operações/prestações não "
                        "efetivadas ."})
                .Colunas(3).LarguraMaxima(560).Em(&F::ComboFinalidade),
            Linha(),
            Edit("EditCodModeloNF", "Código do Modelo da Nota Fiscal").Tamanho(2).LarguraMaxima(60)
                .Em(&F::EditCodModeloNF),
            Linha(),
            Edit("EditCodModeloNFDev", "Código do Modelo da Nota Fiscal de Devolução").Tamanho(2).LarguraMaxima(60)
                .Em(&F::EditCodModeloNFDev),
            Linha(),
            Edit("EditLocal", "Local do Arquivo").SomenteLeitura().Colunas(2).LarguraMaxima(400).Em(&F::EditLocal),
            Botao("bbLocal", "...").Dica("Procurar Diretório").AoClicar(&F::bbLocalClick).Em(&F::bbLocal),
            Linha(),
            Combo("ComboConvenio", "", "Código do Convênio")
                .Itens({"1-Convênio ICMS 31/99", "2-Convênio ICMS xx/02", "3-Convênio ICMS xx/04"})
                .Colunas(3).LarguraMaxima(300).Em(&F::ComboConvenio),
            Linha(),
            Combo("ComboNatureza", "", "Código da identificação da natureza das operações informadas")
                .Itens({"1-Interestaduais somente operações sujeitas ao regime de Substituição Tributária",
                        "2-Interestaduais - operações com ou sem Substituição Tributária ",
                        "3-Totalidade das operações do informante"})
                .Colunas(3).LarguraMaxima(560).Em(&F::ComboNatureza),
            Linha(),
            Esticar(),
          Fim(),
        Fim(),
        Pagina("TabSheet2", "Inventário (Registro 74)"),
          Grupo("GroupBox2", "Produtos do inventário").Colunas(4).Esticada(),
            Grade("DBGrid4", "inv",
                  {{"procod", "Código", 60}, {"proref", "Ref", 80}, {"prodes", "Descrição", 220},
                   {"uvedes", "Embalagem", 90}, {"uveun", "UN", 40}, {"vl_unit", "Valor Unit", 80, ColunaDinheiro},
                   {"qtde", "Qtde", 70}, {"vl_item", "Valor Total", 90, ColunaDinheiro}})
                .Colunas(4).Esticada().Em(&F::DBGrid4),
            Linha(),
            Rotulo("LabelQtde", "Qtde. Produtos:"), Rotulo("lbQtde", "0").Em(&F::lbQtde),
            Rotulo("LabelValorTotal", "Valor Total:"), Rotulo("lbValotTotal", "0,00").Em(&F::lbValotTotal),
          Fim(),
        Fim(),
        Fim(),
    };
    return t;
}

// Defines the fields behind DBGrid4. The eight column names of that grid must be found here under
// the same spelling; munufsigla and parcnpjcpf are fields without a column, carried with the row
// but not shown.
std::vector<TFieldDef> CamposInventarioSintegra()
{
    std::vector<TFieldDef> campos;
    campos.emplace_back("procod");
    // These are the text fields, given one common size; the widths seen on screen are set in the
    // grid's columns.
    for (const char* c : {"prodes", "proref", "uveun", "uvedes", "munufsigla", "parcnpjcpf"})
        campos.push_back(TFieldDef(c).Size(254));
    campos.push_back(TFieldDef("vl_unit").Money());
    // One decimal is shown, so a quantity of 2.25 appears rounded although the format concerns the
    // display.
    campos.push_back(TFieldDef("qtde").DisplayFormat(QStringLiteral("#,##0.0")));
    // Marked as calculated because the row total follows from the editable unit value and
    // quantity, so it is not a column to be read from the query.
    campos.push_back(TFieldDef("vl_item").Calculated(TFieldType::ftFloat).Money());
    return campos;
}

} // namespace tavoren
