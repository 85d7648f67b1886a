// Cost of the exterior boundary of a cube of n x n x n linear hexahedra, in milliseconds:
// the boundary of the mesh (faces built by every element, matched through the
// node-to-element index, Fronts with their neighbours, boundary nodes) beside a plain
// search of the boundary nodes (faces keyed by their sorted node numbers in a map), kept
// here as the reference (both give the same nodes, checked before timing); and the
// per-element boundaries with their neighbours.

#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "elements/Element.h"
#include "frame/ParaGlob.h"
#include "mesh/Maillage.h"
#include "nodes/Noeud.h"

namespace {

struct Contexte
{
  ParaGlob para{3};
  std::unique_ptr<Element> prototype{Element::Choix_element(0, 0, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "")};
};

Contexte& Ctx()
{
  static Contexte c;
  return c;
}

std::unique_ptr<Maillage> Cube(int n, std::map<std::string, int>& noms)
{
  Ctx();
  const int p = n + 1;
  std::list<Noeud*> ln;
  std::vector<Noeud*> nds;
  for (int k = 0; k < p; ++k)
    for (int j = 0; j < p; ++j)
      for (int i = 0; i < p; ++i)
      {
        nds.push_back(new Noeud(static_cast<int>(nds.size() + 1), Coordonnee(i, j, k), 1));
        ln.push_back(nds.back());
      }
  auto num = [p](int i, int j, int k) { return i + p * j + p * p * k; };
  std::list<Element*> le;
  int e = 0;
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
      {
        Element* el = Element::Choix_element(1, ++e, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "");
        const int c[8] = {num(i, j, k),         num(i + 1, j, k),         num(i + 1, j + 1, k),
                          num(i, j + 1, k),     num(i, j, k + 1),         num(i + 1, j, k + 1),
                          num(i + 1, j + 1, k + 1), num(i, j + 1, k + 1)};
        for (int r = 1; r <= 8; ++r)
          el->Tab_noeud()(r) = nds[c[r - 1]];
        el->ConstTabDdl();
        le.push_back(el);
      }
  noms.clear();
  return std::make_unique<Maillage>(noms, 3, ln, le, 1, "cube");
}

void Frontiere_du_maillage(benchmark::State& state)
{
  std::map<std::string, int> noms;
  auto mail = Cube(static_cast<int>(state.range(0)), noms);
  mail->CreeElemFront();
  const Tableau<Noeud*> reference = mail->Noeuds_de_frontiere();
  if (!(reference == mail->Tab_noeud_front()))
  {
    state.SkipWithError("boundary nodes differ from the reference");
    return;
  }
  for (auto _ : state)
  {
    mail->CreeElemFront();
    benchmark::DoNotOptimize(mail->Tab_noeud_front().Taille());
  }
}

void Noeuds_de_frontiere_reference(benchmark::State& state)
{
  std::map<std::string, int> noms;
  auto mail = Cube(static_cast<int>(state.range(0)), noms);
  for (auto _ : state)
  {
    const Tableau<Noeud*> t = mail->Noeuds_de_frontiere();
    benchmark::DoNotOptimize(t.Taille());
  }
}

void Frontieres_de_chaque_element(benchmark::State& state)
{
  std::map<std::string, int> noms;
  auto mail = Cube(static_cast<int>(state.range(0)), noms);
  for (auto _ : state)
  {
    mail->Calcul_tous_les_front_et_leurs_mitoyens();
    benchmark::DoNotOptimize(mail->Mitoyen_de_chaque_element().Taille());
  }
}

}  // namespace

BENCHMARK(Frontiere_du_maillage)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Noeuds_de_frontiere_reference)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Frontieres_de_chaque_element)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
