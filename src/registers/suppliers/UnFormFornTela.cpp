// The supplier register's screen: every component, its field, caption, place and lookup, in screen order. The
// side lists' panels are placed on their pages by the register (UnFormForn.cpp); the behaviour is there too. How
// to read this: docs/screens.md.

#include "UnFormForn.h"
#include "framework/widgets/AjustesCadastro.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/MotivoSemDigitacao.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// One string holds two texts parted by '|', a short title and the longer sentence. It is hung on
// DBEdit4 (`forpze`), a required field that takes digits and shows them to four places, so a limit
// of 15 days reads 0015. A new wording has to keep the '|' between its two parts.
const char* const kDicaPrazo = "Prazo de Entrega|Qtde. máxima de dias para se entregar um Pedido de Compra";


// The payment terms are day counts apart by ';': a blank, '/', ',' or '-' between them is typed as ';' ("30/60/90"
// is "30;60;90"), any other key refused with what the field takes.
void DiasPagamento(QWidget* w)
{
    // This call only supplies the words that tell the user what the field takes; the refusing is
    // done by the key handler below. The two have to change together: a separator added to the
    // handler alone would be accepted while the message still described the old set.
    DefinirTeclasAceitas(w, QStringLiteral("os dias das parcelas, em números separados por \";\" (30;60;90)"));
    // The handler captures nothing, so it holds no pointer to the widget it serves. It receives
    // the key by reference: what it writes to `k` is what gets typed, and an empty QChar drops the
    // key. It sees one key at a time and not its neighbours, so typing "30, 60" leaves "30;;60" in
    // the field. Doubled separators are therefore settled later, by DBEdit3Exit, which also sorts
    // the day counts when the field is left.
    TEventosControle::De(w)->OnKeyPress = [](QWidget*, QChar& k) {
        // The order of the branches matters: the separators are neither digits nor ';', so the
        // second branch would refuse them if it came first. That branch also has to let the
        // control characters 8 (backspace) and 13 (enter) through, or a typing mistake could not
        // be rubbed out. Traced: '/' becomes ';', '3' falls through both branches unchanged,
        // backspace passes, and 'd' becomes the empty character.
        if (k == u' ' || k == u'/' || k == u',' || k == u'-')
            k = QChar(u';');
        else if (!k.isDigit() && k != QChar(u';') && k != QChar(8) && k != QChar(13))
            k = QChar();
    };
}

} // namespace

// The screen is described as data; nothing here reads a supplier or acts on a live form. Handlers
// and the memo's slot are pointers to members of TFormForn, so renaming one of those breaks the
// build. Component and database field names are plain strings that the compiler cannot check.
// Where `Itens` has two lists they pair by position: "Peso" is stored as 1 and "Volume" as 2. A
// choice inserted in the middle of one list alone would change what stored rows mean.
const TDeclaracaoTela& DeclaracaoFormForn()
{
    using F = TFormForn;
    using namespace Lookups;
    // Juntar joins this screen's own entries with the shared party fragments, and their order is
    // the screen order. Abas, Pagina and Grupo each open a level that a Fim() closes; a missing
    // one would nest the following pages inside the current one. A field without a Fonte of its
    // own takes the enclosing one: TabFornecedor works on `par`, so supplier columns there name
    // "papel", while TabBoleto names none and falls back to the screen's "papel". Pages closed at
    // once, such as TabTributacao and TabCFOPReverso, are places for the side lists' panels.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormForn", "Manutenção de Fornecedores").Dimensoes(1000, 720).Margens(4).Fonte("papel"),
        Dado("forparcod").TituloCampo("Código").Exibicao("00000000")},
        BarraCadastroParceiro(BotaoCadastro("tbBuscar").AoClicar(&F::tbBuscarClick),
                              {BotaoCadastro("tbListagem").Dica("Listagem de Fornecedores").AoClicar(&F::tbListagemClick),
                               BotaoCadastro("tbAjuda")}),
        {Faixa("PanelTitulo", "FORNECEDOR [v24.09.03.01]"),
        Linha(),
        Abas("PageControl1"),

        Pagina("TabFornecedor", "Fornecedor").Fonte("par"),
          Campo("DBEditParCNPJCPF", "parcnpjcpf", "C.N.P.J./C.P.F.").Colunas(2).LarguraMinima(140).Obrigatorio()
              .AoEntrar(&F::DBEditParCNPJCPFEnter).AoSair(&F::DBEdit1Exit),
          Botao("bbConsultarCNPJ", "Consultar").AoClicar(&F::bbCNPJClick).Marca("edicao"),
          Campo("DBEdit2", "parierg", "Inscr. Est.").Colunas(2).LarguraMinima(140),
          Linha(),
          Campo("DBEditParDes", "pardes", "Razão Social").Colunas(6).Obrigatorio().TituloCampo("Razão / Nome"),
          Linha(),
          Campo("DBEditParFan", "parfan", "Fantasia").Colunas(6).Obrigatorio().TituloCampo("Nome Fantasia"),
          Linha(),
          Campo("DBEditParRua", "parrua", "Rua").Colunas(4).Obrigatorio(),
          Campo("DBEditParNro", "parnro", "Número").LarguraMaxima(90),
          Linha(),
          Campo("DBEditParBai", "parbai", "Bairro").Colunas(3).Obrigatorio(),
          Campo("DBEdit13", "parcep", "CEP").LarguraMinima(100).Obrigatorio().AoSair(&F::DBEdit13Exit),
          Linha(),
          Campo("DBEditMunCod", "parmuncod", "Município").LarguraMaxima(90).Obrigatorio()
              .Lookup(Municipio, "bbCidade", {{"EditMunDes", 3}, {"EditMunUf"}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditPaisCod", "parpaiscod", "País").LarguraMaxima(90).Obrigatorio().Lookup(Pais, "bbPais", {{"EditPaisDes", 3}})
              .MarcaBotoes("edicao"),
          Linha()},
        Exigindo(TelefonesParceiro(), {{"pardddfone", ""}, {"parfone", ""}}),
        InternetParceiro(4),
        {Campo("DBEdit12", "fortforcod", "Tipo").Fonte("papel").Tamanho(2).Fixo().Obrigatorio()
              .TituloCampo("Tipo de Fornecedor").LarguraMaxima(60)
              .Lookup(TipoFornecedor, "bbTipoForn", {{"EditTForDes", 2}}).MarcaBotoes("edicao"),
          Opcoes("DBRGTipoFrete", "fortf", "Tipo de Frete").Fonte("papel").Colunas(2)
              .Itens({"CIF (Frete pago pelo fornecedor)", "FOB (Frete pago pela empresa)"}, {"C", "F"}).Tamanho(1)
              .Fixo().Obrigatorio().TituloCampo("Tipo de Fornecedor").Padrao("F"),
          Opcoes("DBRGSituacao", "parsit", "Situação").Itens({"Ativo", "Inativo"}, {"A", "I"}),
          Linha(),
          Combo("DBComboModCob", "forn_mod_cob_armaz", "Mod. de Cobrança").Fonte("papel")
              .Itens({"Palet", "Peso", "Volume", "% Nota Fiscal"}, {"0", "1", "2", "3"}),
          Rotulo("LabelCodFornImpor", "Cód.Forn (Importação)").SeConf("conf_usa_forncodfornimpor"),
          Campo("DBEditCodFornImpor", "forncodfornimpor").Fonte("papel").TituloCampo("Cód.Forn (Importação)")
              .SeConf("conf_usa_forncodfornimpor")
              .Ajuste(SoDigitos),
          Linha(),
          Campo("DBEdit25", "forn_distri_cod", "Distribuição").Fonte("papel").LarguraMaxima(90)
              .Lookup(Distribuicao, "bbdistri", {{"EditDistriDes", 2}}).MarcaBotoes("edicao"),
          Campo("DBEditZonaCod", "fornzonacod", "Zona de Frete").Fonte("papel").LarguraMaxima(90)
              .Lookup(Zona, "bbZona", {{"EditZonaDes", 2}}).MarcaBotoes("edicao"),
          Linha(),
          Check("DBCheckConsFinal", "parconsfinal", "Consumidor Final"),
          Check("DBCheckSimples", "forn_simplesnacional", "Simples Nacional").Fonte("papel").Tamanho(1).Fixo(),
          Combo("DBComboContrICMS", "parcontricms", "Contribuinte ICMS").Colunas(2)
              .Itens({"Contrib", "Não contrib", "Isento"}, {"S", "N", "I"}),
          Linha()},
        GrupoRGParceiro(8),
        GrupoDexionParceiro("forcodcont", "forcodhistcont", "forseqcont", 8),
        {Grupo("GroupBoxContabeis", "Dados Contabeis").Colunas(8).Fonte("papel"),
            Campo("DBEditForconta", "forconta_id", "Conta").LarguraMaxima(90)
                .Lookup(Conta, "bbForConta", {{"EditForContaDes", 2}}).MarcaBotoes("edicao"),
            Campo("DBEditForCC", "forcc_id", "Centro de Custo").LarguraMaxima(90)
                .Lookup(CentroCustoAnalitico, "bbForCC", {{"EditForCCDes", 2}}).MarcaBotoes("edicao"),
          Fim(),
          Linha(),
          Memo("MemoCondNeg", "forcn", "Condições de Negociação").TextoLongo().Colunas(7).AlturaMaxima(60).Em(&F::MemoCondNeg)
              .Marca("edicao"),
          Linha(),
          Grupo("GroupBoxPedido", "Parâmetros de Pedido").Colunas(8).Fonte("papel"),
            Campo("DBEdit4", "forpze", "Prazo de Entrega").Obrigatorio().Exibicao("0000").Dica(kDicaPrazo)
                .Ajuste(SoDigitos).LarguraMaxima(90),
            Campo("DBEditMargSeg", "formargsegest", "Margem Segurança").Ajuste(SoDigitos).LarguraMaxima(90),
            Campo("DBEdit3", "forcpg", "Condições de Pagamento").Colunas(2).Tamanho(40).Obrigatorio()
                .Ajuste(DiasPagamento).AoSair(&F::DBEdit3Exit),
            Linha(),
            Campo("DBEditVlMin", "fornvlminpedcompra", "Valor Mínimo Pedido").Exibicao("#,##0.00").Ajuste(SoDecimal)
                .LarguraMaxima(120),
            Campo("DBEdit28", "fortccod", "Cobrança").LarguraMaxima(90)
                .Lookup(TipoCobrancaCompra, "bbTC", {{"EditTCDes", 2}}).MarcaBotoes("edicao"),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabTributacao", "Tributação"), Fim(),

        Pagina("TabRepresentantes", "Representantes"),
          Grade("DBGrid3", "fornrep",
                {{"fornrep_repparcod", "Código", 70}, {"rep_des", "Razao", 220}, {"rep_fan", "Fantasia", 140},
                 {"rep_cel", "Celular", 110}, {"rep_fone", "Fone", 110}, {"rep_fax", "Fax", 110},
                 {"rep_email", "Email", 180}})
              .Esticada(),
        Fim(),

        Pagina("TabRelacao", "Relação"),
          Edit("EditTipo", "Tipo").LarguraMaxima(60).Lookup(TipoFornecedor, "bbTipo", {{"EditTipoDes", 3}}),
          Linha(),
          Combo("ComboSituacaoRel", "", "Situação").Itens({"Ativo", "Inativo", "Todos"}),
          Combo("ComboOrdenar", "", "Ordenar").Itens({"Código", "Descrição"}),
          Combo("ComboModeloRel", "", "Relatório").Itens({"Sintético", "Analítico"}),
          Comando("bbSelQui", "&Selecionar").AoClicar(&F::bbSelQuiClick),
          Comando("bbImprTitCob", "Imprimir").AoClicar(&F::bbImprTitCobClick),
          Comando("BitBtn2", "Exportar").AoClicar(&F::BitBtn2Click),
          Linha(),
          Grade("DBGridRel", "rel",
                {{"parcod", "Código", 70}, {"pardes", "Razão", 200}, {"parfan", "Fantasia", 140},
                 {"parcnpjcpf", "CNPJ/CPF", 120}, {"fortforcod", "Tipo", 40}, {"parierg", "Insc. Est.", 100},
                 {"par_inscr_produtor", "Insc. Produtor", 100}, {"end", "Endereço", 200}, {"mundes", "Município", 120},
                 {"munufsigla", "UF", 30}, {"parcep", "CEP", 80}, {"parfone", "Fone", 90}, {"parfax", "Fax", 90}})
              .Colunas(11).Esticada(),
          Linha(),
          Rotulo("PanelQtdeForn", " Qtde de Fornecedores: 0").Colunas(11),
        Fim(),

        Pagina("TabParametrosTributacao", "Parâmetros de Tributação"),
          Abas("PageControl2").Esticada(),
            Pagina("TabCFOPReverso", "CFOP Reverso"), Fim(),
            Pagina("TabCSTReverso", "CST PIS/COFINS Reverso"), Fim(),
            Pagina("TabCSTIPIReverso", "CST IPI Reverso"), Fim(),
          Fim(),
        Fim(),

        Pagina("TabBoleto", "Dados Boleto (Duplicata Mercantil)"),
          Campo("DBEditBolLocal", "forbollocalpag", "Local de Pagamento").Colunas(5).Tamanho(80),
          Linha(),
          Campo("DBEditBolCedente", "forboldesced", "Descrição do Cedente").Colunas(5).Tamanho(80),
          Linha(),
          Campo("DBEditBolAgencia", "forbolagced", "Agência").Tamanho(10),
          Campo("DBEditBolDVAg", "forboldvag", "DV da Agência").Ajuste(SoDigitos).LarguraMaxima(60),
          Linha(),
          Campo("DBEditBolAgDes", "fornbolagceddes", "Descrição da Agência").Colunas(5).Tamanho(254),
          Linha(),
          Campo("DBEditBolConta", "forbolccced", "Conta").Tamanho(10),
          Campo("DBEditBolDVCC", "forboldvcc", "DV da Conta").Ajuste(SoDigitos).LarguraMaxima(60),
          Esticar(),
        Fim(),

        Pagina("TabBancarios", "Dados Bancários"),
          Campo("DBEditBanCod", "forbancod", "Banco").LarguraMaxima(90).Lookup(Banco, "bbBan", {{"EditBanDes", 3}})
              .MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditAgencia", "foragencia", "Agência").Tamanho(10).Ajuste(SoDigitos),
          Campo("DBEditConta", "forcontacorrente", "Conta Corrente").Tamanho(20).Ajuste(SoDigitos),
          Campo("DBEditOperacao", "foroperacao", "Operação").Tamanho(10).Dica("Somente Números").Ajuste(SoDigitos),
          Linha(),
          Campo("DBEditTitular", "fortitularconta", "Titular da Conta").Colunas(5).Tamanho(120),
          Linha(),
          Campo("DBEditPix", "fornpix", "Pix").Colunas(5).Tamanho(50).Minusculas(),
          Esticar(),
        Fim(),
      Fim(),
    }});
    // The declaration is built on the first call and kept until the program ends, so the reference
    // stays valid and later calls cost nothing. Because it is shared, no value that differs
    // between users, companies or open forms belongs in it. Parts that depend on a setting carry
    // the setting's key instead: LabelCodFornImpor and DBEditCodFornImpor both name
    // conf_usa_forncodfornimpor and must keep the same key, or a caption could stand without its
    // field.
    return t;
}

} // namespace tavoren
