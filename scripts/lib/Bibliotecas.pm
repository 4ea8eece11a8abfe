package Bibliotecas;
# The libraries of src/ as their CMakeLists.txt declare them: each library's folder (relative to src/) and the
# libraries it names among its DEPS (tavoren_library(<name> DEPS ...), add_library(tavoren_<name> ...) with its
# target_link_libraries). Names lose their "tavoren_" prefix.
use strict;
use warnings;
use File::Find;
use File::Basename qw(dirname basename);

# (folder -> library, library -> folder, library -> [its direct DEPS])
sub ler {
    my ($src) = @_;
    my (%pasta_biblioteca, %pasta_de, %deps, @listas);
    find({ no_chdir => 1, wanted => sub { push @listas, $File::Find::name if -f && basename($_) eq 'CMakeLists.txt' } },
         $src);
    for my $lista (sort @listas) {
        open my $fh, '<', $lista or die "$lista: $!\n";
        my $texto = do { local $/; <$fh> };
        close $fh;
        $texto =~ s/#[^\n]*//g;
        (my $pasta = dirname($lista)) =~ s{^\Q$src\E/?}{};
        while ($texto =~ /\b(tavoren_library|add_library|target_link_libraries)\s*\(([^)]*)\)/g) {
            my ($comando, $args) = ($1, $2);
            my @palavras = split ' ', $args;
            my $nome = shift @palavras // next;
            if ($comando ne 'tavoren_library') {
                next unless $nome =~ s/^tavoren_//;
            }
            if ($comando ne 'target_link_libraries') {
                $pasta_biblioteca{$pasta} = $nome;
                $pasta_de{$nome} = $pasta;
            }
            $deps{$nome} //= [];
            push @{ $deps{$nome} }, map { s/^tavoren_//r } grep { /^tavoren_\w+$/ } @palavras;
        }
    }
    return (\%pasta_biblioteca, \%pasta_de, \%deps);
}

1;
