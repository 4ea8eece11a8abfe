// The client register's screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnFormCli.cpp; how to read this: docs/screens.md.

#include "UnFormCli.h"

#include "framework/dispatch/UnDespacho.h"
#include "framework/search/CatalogoLookups.h"
#include "registers/lookups/EnderecoCEP.h"
#include "registers/lookups/FormConsultaCNPJReceita2.h"

namespace tavoren {

namespace {

// Hint of the billing e-mail field, DBEditEmailCob. That column holds the whole list, so the
// addresses and their separators share its 254 characters. The two adjacent literals form a single
// string.
const char* const kDicaEmails = "Para inserir mais de um email válido separar os mesmo com (; ponto e vírgula).|"
                                "Exemplo: cobranca@empresa.com.br;financeiro@empresa.com.br";

} // namespace

// The list is read in order: a Painel, Grupo, Pagina or Abas holds what follows up to its own
// Fim(), so a missing or extra one moves the controls after it into another container.
// UnFormCli.cpp finds some controls by the names given here ("CheckBox8", "sbRespAbas",
// "EditMunDesEnt") and reads choices by position, so renaming a control or reordering the items of
// DBRGStatus, DBRadioGroup1, ComboVisita or ComboRepetir must be followed there. A Combo, Check or
// Opcoes with an empty column name is not saved by itself; its handlers load and store it.
const TDeclaracaoTela& DeclaracaoFormCli()
{
    using F = TFormCli;
    using namespace Lookups;
    // Tags: "gerencial" management data (read-only without the right), "edicao" enabled while editing,
    // "edicaoGerencial" enabled while editing with the right.
    static const TDeclaracaoTela t{
        Tela("FormCli", "Clientes").Dimensoes(1000, 720).Margens(4).Fonte("papel"),
        Dado("cliparcod").TituloCampo("Código").Exibicao("00000000"),
        Dado("cliemidup").Tamanho(1).Fixo(),
        Dado("clitccod").TituloCampo("Tipo de Cobrança"),
        Dado("clicontricms").Tamanho(1).Fixo(),
        Dado("cli_aceita_visita").Tamanho(1).Fixo(),
        Dado("cli_fun_cad"), Dado("cli_fun_alt"), Dado("cli_dt_alt"), Dado("cli_tipo_visita"),
        Dado("clicopiaendereco").Tamanho(1).Fixo(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbFicha", "Ficha").LarguraMinima(70).AoClicar(&F::tbFichaClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "CADASTRO DE CLIENTES [v24.12.04.01]").Em(&F::PanelTitulo),
        Linha(),
        Abas("PageControl1"),

        Pagina("TabCliente", "Cliente").Fonte("par"),
          Campo("DBEditParCNPJCPF", "parcnpjcpf", "C.N.P.J./C.P.F.").Colunas(2)
              .AoSair(&F::DBEditParCNPJCPFExit),
          Campo("DBEdit5", "parierg", "I.E./R.G.").Colunas(2).Em(&F::DBEdit5).AoSair(&F::DBEdit5Exit),
          Botao("bbConsultarCNPJ", "Consultar").AoClicar(AcaoConsultarCNPJReceita()).Marca("edicao"),
          Linha(),
          Campo("DBEditParDes", "pardes", "Razão / Nome").Colunas(6),
          Linha(),
          Campo("DBEditParFan", "parfan", "Nome Fantasia").Colunas(6),
          Linha(),
          Campo("DBEditParRua", "parrua", "Endereço").Colunas(4),
          Campo("DBEditParNro", "parnro", "Número"),
          Linha(),
          Campo("DBEditParBai", "parbai", "Bairro").Colunas(2),
          Campo("DBEdit13", "parcep", "CEP").Colunas(2)
              .AoSair(AcaoEnderecoCEP({"parcep", "parrua", "parbai", "parmuncod"}, true)),
          Linha(),
          Campo("DBEditParMunCod", "parmuncod", "Município").Em(&F::DBEditParMunCod)
              .Lookup(Municipio, "sbParMun", {{"EditParMunDes", 3}, {"EditParMunUf"}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditPaisCod", "parpaiscod", "País").Lookup(Pais, "sbPais", {{"EditPaisDes", 3}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditParDDDFone", "pardddfone", "DDD"),
          Campo("DBEditParFone", "parfone", "Fone"),
          Campo("DBEditParDDDFax", "pardddfax", "DDD"),
          Campo("DBEditParFax", "parfax", "Fax"),
          Linha(),
          Campo("DBEditParDDDCel", "pardddcel", "DDD"),
          Campo("DBEditParCel", "parcel", "Celular"),
          Campo("DBEditParIM", "parim", "Inscr.Mun").Colunas(3),
          Linha(),
          Campo("DBEdit10", "paremail", "E-mail").Colunas(3).Dica("Duplo clique para enviar e-mail").Email(),
          Campo("DBEdit9", "parwww", "Site").Colunas(2).Dica("Duplo clique para acessar a página na Internet").Site(),
          Linha(),
          Campo("DBEditCliContato", "clicontato", "Contato").Fonte("papel").Colunas(3).Tamanho(40),
          Combo("DBComboContrICMS", "parcontricms", "Contribuinte ICMS").Colunas(2)
              .Itens({"Contrib", "Não contrib", "Isento"}, {"S", "N", "I"}).Em(&F::DBComboContrICMS),
          Linha(),
          Linha(),
          Opcoes("DBRGStatus", "clista", "Status").Fonte("papel").Colunas(2).Itens({"Matriz", "Filial"}, {"M", "F"})
              .Tamanho(1).Fixo().Obrigatorio().Padrao("M").Em(&F::DBRGStatus).AoMudar(&F::DBRGStatusChange).Marca("edicao"),
          Opcoes("CliRGSituacao", "", "Situação").Colunas(2).Itens({"Ativo", "Inativo"}).Em(&F::CliRGSituacao)
              .Marca("edicaoGerencial"),
          Check("DBCheckSimples", "cli_simplesnacional", "Simples Nacional").Fonte("papel").Tamanho(1).Fixo().Padrao("N"),
          Check("DBCheckConsFinal", "parconsfinal", "Consumidor Final"),
          Linha(),
          Campo("DBEditRA", "cliracod", "Ramo de Atividade").Fonte("papel").Obrigatorio().Exibicao("00000")
              .Lookup(RamoAtividade, "sbRA", {{"EditRADes", 2}}).Cadastro("bbCadRA", AcaoAbrirMenuForm("formra"))
              .MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditOutraAtividade", "cli_outra_atividade", "Outra Atividade").Fonte("papel").Colunas(3).Tamanho(254),
          Linha(),
          Rotulo("LabelCodCliImpor", "Cod. Cliente (Importação)").SeConf("conf_usa_clicodcliimpor"),
          Campo("DBEditCodCliImpor", "clicodcliimpor").Fonte("papel").TituloCampo("Cod. Cliente (Importação)")
              .SeConf("conf_usa_clicodcliimpor"),
          Campo("DBEditDtNasc", "clidnasc", "Dt.Nascimento").Fonte("papel").TituloCampo("Data de Nascimento"),
          Campo("DBEditSuframa", "clisuframa", "Código SUFRAMA").Fonte("papel").Tamanho(10),
          Linha(),
          Campo("DBEditDtCad", "cli_dt_cad", "Dt.Cadastro").Fonte("papel").SomenteLeitura(),
          Campo("DBEditDtAbertura", "par_dt_abertura_sefaz", "Dt. de Abertura"),
          Linha(),
          // The hidden strip: head office of a branch and number of animals.
          Painel("PanelOculto").Colunas(6).Fonte("papel").Em(&F::PanelOculto),
            Painel("PanelMatriz").Colunas(1).Oculto().Em(&F::PanelMatriz),
              Campo("DBEditCliMat", "cliparcodm", "Matriz").Lookup(ClienteMatriz, "sbCliMat", {{"EditCliMatDes"}})
                  .MarcaBotoes("edicao"),
            Fim(),
            Painel("PanelCabecasGado").Colunas(1).SeConf("conf_usa_clicabecas_gado").Em(&F::PanelCabecasGado),
              Campo("DBEditCabecasGado", "cli_cabecas_gado", "Número de Animais"),
            Fim(),
          Fim(),
          Linha(),
          Grupo("GroupBoxAbastecimento", "Responsável pelo Abastecimento").Colunas(6).Fonte("papel")
              .SeConf("conf_usa_abastecimento"),
            Opcoes("DBRadioGroup1", "clirespabas", "").Itens({"Cliente", "Entregador", "Funcionário"}, {"0", "1", "2"})
                .Em(&F::DBRadioGroup1).AoMudar(&F::DBRadioGroup1Change),
            Rotulo("LabelRespAbas", "Responsável").Em(&F::LabelRespAbas),
            Campo("DbEditRespAbasCod", "clirespabasfunparcod").TituloCampo("Responsável pelo Abastecimento")
                .Lookup(ResponsavelAbastecimento, "sbRespAbas", {{"EditRespAbasDes", 2}}).MarcaBotoes("edicao")
                .Em(&F::DbEditRespAbasCod),
          Fim(),
          Linha(),
          Memo("MemoObs", "cliobs", "Observação").TextoLongo().Colunas(5).AlturaMaxima(60).Marca("edicao"),
          Linha(),
          Campo("DBEditObsNF", "cliobsnf", "Observação da Nota Fiscal").Fonte("papel").Colunas(5).Tamanho(254),
          Esticar(),
        Fim(),

        Pagina("TabEnderecos", "Endereços").Espacamento(-1),
          Grupo("GroupBoxCobranca", "Endereço de Cobrança"),
            Campo("DBEditRuaCob", "cliruacob", "Rua").Colunas(3).TituloCampo("Endereço de Cobrança - Rua ").Tamanho(60)
                .Obrigatorio(),
            Campo("DBEditNroCob", "clinrocob", "Número").Tamanho(10).Fixo(),
            Linha(),
            Campo("DBEditBaiCob", "clibaicob", "Bairro").Colunas(2).TituloCampo("Bairro de Cobrança").Tamanho(60)
                .Obrigatorio(),
            Campo("DBEdit31", "clicepcob", "CEP").TituloCampo("CEP de Cobrança").Tamanho(10).Fixo()
                .AoSair(AcaoEnderecoCEP({"clicepcob", "cliruacob", "clibaicob", "climuncodcob"}, false)),
            Linha(),
            Campo("DBEditMunCodCob", "climuncodcob", "Município").TituloCampo("Município de Cobrança").Obrigatorio()
                .Edicao("000000").Lookup(Municipio, "sbMunCob", {{"EditMunDesCob", 2}, {"EditMunUfCob"}})
                .MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditFoneCob", "clifonecob", "Fone").Tamanho(15),
            Campo("DBEditFaxCob", "clifaxcob", "Fone 2").Tamanho(15),
            Campo("DBEditContCob", "clicontcob", "Contato").TituloCampo("Contato Cobrança").Tamanho(40).Obrigatorio(),
            Linha(),
            Campo("DBEditEmailCob", "cliemailcob", "E-mail").Colunas(5).Tamanho(254).Dica(kDicaEmails)
                .Minusculas(),
            Linha(),
            Memo("MemoRefCob", "clirefcob", "Referência").TextoLongo().Colunas(5).AlturaMaxima(60).Em(&F::MemoRefCob)
                .Marca("edicao"),
          Fim(),
          Linha(),
          Grupo("GroupBoxEntrega", "Endereço de Entrega"),
            Campo("DBEditRuaEnt", "cliruaent", "Rua").Colunas(3).TituloCampo("Endereço de Entrega - Rua").Tamanho(60)
                .Obrigatorio(),
            Campo("DBEditNroEnt", "clinroent", "Número").Tamanho(10).Fixo(),
            Linha(),
            Campo("DBEditBaiEnt", "clibaient", "Bairro").Colunas(2).TituloCampo("Bairro de Entrega").Tamanho(60)
                .Obrigatorio(),
            Campo("DBEdit18", "clicepent", "CEP").TituloCampo("CEP de Entrega").Tamanho(10).Fixo()
                .AoSair(AcaoEnderecoCEP({"clicepent", "cliruaent", "clibaient", "climuncodent"}, false)),
            Linha(),
            Campo("DBEditMunCodEnt", "climuncodent", "Município").TituloCampo("Município de Entrega").Obrigatorio()
                .Edicao("000000").Lookup(Municipio, "sbMunEnt", {{"EditMunDesEnt", 2}, {"EditMunUfEnt"}})
                .MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditFoneEnt", "clifoneent", "Fone").Tamanho(15),
            Campo("DBEditFaxEnt", "clifaxent", "Fone 2").Tamanho(15),
            Campo("DBEditContEnt", "clicontent", "Contato").TituloCampo("Contato Entrega").Tamanho(40),
            Linha(),
            Campo("DBEditIEEnt", "cli_ie_ent", "Insc. Est. P/Endereço de Entrega").Colunas(2)
                .TituloCampo("Inscr. Estatudal - End. de Entrega").Tamanho(254).Obrigatorio(),
            Campo("DBEditLatitude", "clilatitude", "Latitude").Tamanho(20),
            Campo("DBEditLongitude", "clilongitude", "Longitude").Tamanho(20),
            Linha(),
            Memo("MemoRefEnt", "clirefent", "Referência").TextoLongo().Colunas(5).AlturaMaxima(60).Em(&F::MemoRefEnt)
                .Marca("edicao"),
          Fim(),
          Linha(),
          Painel(""),
            Campo("DBEditHoraEnt", "clihoraent", "Horário de Entrega").Tamanho(40),
            Check("DBCheckEntSab", "clientsab", "Aceita Entrega no Sábado").Tamanho(1).Fixo().Padrao("N"),
            Combo("ComboRepetir", "", "Repetir Endereço Comercial")
                .Itens({"Não Repetir", "Entrega", "Cobrança", "Entrega e Cobrança"}).Em(&F::ComboRepetir)
                .AoMudar(&F::ComboRepetirChange).Marca("edicao"),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabOutrosEnderecos", "Outros Endereços").Em(&F::TabOutrosEnderecos), Fim(),

        Pagina("TabCarteira", "Dados da Carteira"),
          Campo("DBEditLocCod", "cliloccod", "Localidade").Obrigatorio()
              .Lookup(Localidade, "sbLoc", {{"EditLocDes", 3}}).Cadastro("bbCadLoc", AcaoAbrirMenuForm("formloc"))
              .MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditAVCod", "cli_av_codigo", "Área de Venda").Lookup(AreaVenda, "sbAV", {{"EditAVDes", 3}})
              .Cadastro("bbCadAV", AcaoAbrirMenuForm("formarea_venda")).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditRcaCod", "clircaparcod", "Vendedor").Lookup(Vendedor, "sbRca", {{"EditRcaDes", 3}})
              .Cadastro("bbCadRCA", AcaoAbrirMenuForm("formrca")).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditPromCod", "clipromparcod", "Promotor").Lookup(Promotor, "sbProm", {{"EditPromDes", 3}})
              .Cadastro("bbCadProm", AcaoAbrirMenuForm("formprom")).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditGrupoCliCod", "cli_cg_codigo", "Grupo de Cliente")
              .Lookup(GrupoCliente, "sbGrupoCli", {{"EditGrupoCliDes", 3}})
              .Cadastro("bbCadGrupoCli", AcaoAbrirMenuForm("formcliente_grupo")).MarcaBotoes("edicao"),
          Linha(),
          // The books per company replace the single price book.
          Campo("DBEditLPCod", "clilpcod", "Livro de Preços").Lookup(LivroPreco, "sbLP", {{"EditLPDes", 2}, {"EditLPUf"}})
              .MarcaBotoes("edicao").Oculto(),
          Linha(),
          Grupo("GroupBoxVisita", "Visita Clientes").Colunas(6),
            Combo("ComboVisita", "").Itens({"Semanal", "Quinzenal Ímpar", "Quinzenal Par"}).Em(&F::ComboVisita)
                .Marca("edicao"),
            Check("CheckBox8", "", "Todos").AoClicar(&F::CheckBox8Click).Marca("edicao"),
            Check("DBCheck_cli_ate_seg", "cli_ate_seg", "Seg").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_ter", "cli_ate_ter", "Ter").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_qua", "cli_ate_qua", "Qua").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_qui", "cli_ate_qui", "Qui").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_sex", "cli_ate_sex", "Sex").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_sab", "cli_ate_sab", "Sáb").Tamanho(1).Fixo().Marca("dias"),
            Check("DBCheck_cli_ate_dom", "cli_ate_dom", "Dom").Tamanho(1).Fixo().Marca("dias"),
          Fim(),
          Linha(),
          Grupo("GroupBoxVendedoresAlternativos", "Vendedores Alternativos").Colunas(6),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabGerenciais", "Dados Gerenciais"),
          Dado("clibloqd").TituloCampo("Data Bloqueio"),
          Grupo("GroupBoxBloqueio", "Bloqueio").Colunas(8),
            Check("DBCheckBloq", "clibloq", "Bloqueado").Tamanho(1).Fixo().Obrigatorio().Padrao("S").Marca("gerencial"),
            Check("DBCheckBloqAuto", "clibloqauto", "Bloqueio Automático").Tamanho(1).Fixo().Padrao("S").Marca("gerencial"),
            Check("DBCheckNegociacao", "clinegociacao", "Em Negociação").Tamanho(1).Fixo().Marca("gerencial"),
            Campo("DBEditDtNegociacao", "clidtnegociacao", "Data Negociação"),
            Linha(),
            Memo("MemoBloqObs", "clibloqobs", "Obs").TextoLongo().Colunas(6).AlturaMaxima(60).Em(&F::MemoBloqObs)
                .Marca("edicao"),
          Fim(),
          Linha(),
          Grupo("GroupBoxLimite", "Limite de Crédito").Colunas(8),
            Campo("DBEditLimite", "clilim", "Valor").Exibicao("#,##0.00").Padrao(0.0).Marca("gerencial"),
            Campo("DBEditLimiteD", "clilimd", "Dt.Registro"),
            Campo("DBEditLimiteVenc", "clilimdvenc", "Dt.Venc").Marca("gerencial"),
            Descricao("EditLimiteDisp").Dinheiro().Em(&F::EditLimiteDisp),
          Fim(),
          Linha(),
          Campo("DBEditVlMinPed", "cli_valorminped", "Vl.Mín Pedido").Exibicao("#,##0.00").Marca("gerencial"),
          Campo("DBEditPrazo", "clipz", "Prazo Máximo p/ Venda").Padrao(15).Marca("gerencial"),
          Campo("DBEditDespBol", "clidespbol", "Desp.Boleto").Exibicao("#,##0.00").Marca("gerencial"),
          Campo("DBEditDescPontual", "cli_perc_desc_pontual_bol", "%Desc.Pontual.Boleto").Marca("gerencial"),
          Linha(),
          Campo("DBEditOutrasDesp", "cliodesp", "Outras Desp").Exibicao("#,##0.00").Marca("gerencial"),
          Campo("DBEditVlMinBol", "cli_valorminbol", "Vl.Mín Boleto").Exibicao("#,##0.00").Marca("gerencial"),
          Check("DBCheckUsaJurosDesc", "cli_usa_juros_desc", "Usa Desc/juros").Tamanho(1).Fixo(),
          Linha(),
          Campo("DBEditPvJuros", "cli_pv_juros", "Juros(%)"),
          Campo("DBEditPvDesc", "cli_pv_desc", "Desconto (%)"),
          Campo("DBEditPercBonTroca", "cli_perc_bon_troca_pv", "% Bonif/Troca por Pedido"),
          Linha(),
          Campo("DBEditPlPgCod", "cli_plano_pagamento", "Plano de Pagamento").Marca("gerencial")
              .Lookup(PlanoPagamentoDisponivel, "sbPlPg", {{"EditPlPgDes", 3}})
              .Cadastro("bbCadPlPg", AcaoAbrirMenuForm("formpp")).MarcaBotoes("edicaoGerencial"),
          Linha(),
          Campo("DBEditCliBenefCod", "clibenefcod", "Benefício").Marca("gerencial")
              .Lookup(Beneficio, "sbBenef", {{"EditBenefDes", 3}}).MarcaBotoes("edicaoGerencial"),
          Linha(),
          Campo("DBEditOpnfCod", "cliopnfcod", "Operação da Nota Fiscal")
              .Lookup(OperacaoSaidaEmpresa, "sbOpnf", {{"EditOpnfDes", 3}}).MarcaBotoes("edicaoGerencial"),
          Linha(),
          Campo("DBEditClassifFin", "cliclicartcod", "Carteira").Dica("Classificação Financeira").Marca("gerencial")
              .Lookup(CarteiraCliente, "sbClassifFin", {{"EditClassifFinDes", 3}}).MarcaBotoes("edicaoGerencial"),
          Linha(),
          Grupo("GroupBoxNFE", "NFE").Colunas(8),
            Check("DBCheckImpParcelas", "cliimprimeparcelasdanfe", "Imprime Parcelas no DANFE").Tamanho(1).Fixo().Padrao("S")
                .Marca("gerencial"),
            Check("DBCheckImpDataHora", "cliimprimedatahorasaidadanfe", "Imprime Data/Hora de Saída no DANFE").Padrao("S")
                .Tamanho(1).Fixo().Marca("gerencial"),
            Check("DBCheckCalcDebCred", "clicalcdebcred", "Calcula Débito/Crédito").Tamanho(1).Fixo(),
          Fim(),
          Linha(),
          Campo("DBEditPercFin", "cli_perc_fin", "% Desc.Financeiro").Marca("gerencial"),
          Combo("DBComboTipoPercFin", "cli_tipo_perc_fin").Itens({"Nota", "Produtos"}, {"N", "P"}).Tamanho(1).Fixo(),
          Linha(),
          Grupo("GroupBoxMensalidade", "Mensalidade").Colunas(8),
            Campo("DBEditDiaVenc", "clidiavenc", "Dia do vencimento"),
            Campo("DBEditQtdLicencas", "cliqtdelicencas", "Qtde. Licenças"),
            Campo("DBEditQtdRcas", "cliqtdercas", "Qtde. RCAs"),
          Fim(),
          Linha(),
          Campo("DBEditCodCont", "clicodcont", "Cód.Contábil").Tamanho(20).Fixo(),
          Campo("DBEditCodHistCont", "clicodhistcont", "Cód.Histórico Contábil"),
          Campo("DBEditSeqCont", "cliseqcont", "Seq.Contábil"),
          Linha(),
          // The collection types' panel goes into the empty first row.
          Grupo("GroupBoxTiposCobranca", "Tipos de Cobrança").Colunas(8),
            Linha(),
            Botao("bbCadTC", "+").AoClicar(AcaoAbrirMenuForm("formtc")).Marca("edicaoGerencial"),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabSocios", "Sócios").Em(&F::TabSocios), Fim(),
        Pagina("TabReferencias", "Referências").Em(&F::TabReferencias),
          Abas("PageControlReferencias"), Fim(), // the reference panels' tabs
        Fim(),
        Pagina("TabConsulta", "Consulta").Em(&F::TabConsulta), Fim(),
        Fim(),
    };
    // The constructor passes the address of this object to the base class, so it must outlive the
    // call, which the static ensures. It is built on the first call and reused by each later
    // screen. That works because Em, AoClicar and AoMudar receive pointers to members of TFormCli,
    // not to the controls of one screen. Anything that differs between screens or users therefore
    // belongs in AoMudarEstado or the constructor, not in this list.
    return t;
}

} // namespace tavoren
