/*
 * Gives a register's toolbar button the caption and hint stored under its name, so screens that
 * ask for the same name show the same button.
 */
#include "BotoesCadastro.h"

#include <cstring>

namespace tavoren {

TItem BotaoCadastro(const char* nome)
{
    static const struct {
        const char* nome;
        const char* texto;
        const char* dica;
    } botoes[] = {
        {"tbNovo", "&Novo", "Insere novo registro"},
        {"tbAlterar", "&Alterar", "Altera dados do registro"},
        {"tbGravar", "&Gravar", "Grava as alterações"},
        {"tbExcluir", "&Excluir", "Exclui registro"},
        {"tbBuscar", "&Buscar", "Busca registro"},
        {"tbImprimir", "&Imprimir", ""},
        {"tbAtualizar", "&Atualizar", ""},
        {"tbListagem", "&Listar", ""},
        {"tbCopiar", "&Copiar", "Copia dados do registro"},
        {"tbAjuda", "A&juda", "Conteúdo de Ajudas"},
        {"tbSair", "&Sair", "Retorna"},
    };
    // The comparison is exact, including case: "tbnovo" is not found and falls through to the last
    // line, without a hint.
    for (const auto& b : botoes)
        if (std::strcmp(b.nome, nome) == 0)
            return Botao(nome, b.texto).Dica(b.dica);
    return Botao(nome, nome);
}

} // namespace tavoren
