#ifndef BEAMTHREFERENCE_H
#define BEAMTHREFERENCE_H

// The transient conduction case "beamth" of the CalculiX test suite (Debian package
// calculix-ccx-test, installed by scripts/install-deps), read as data: the input deck gives
// the geometry, the material, the initial and end temperatures and the step; the reference
// results give the nodal temperatures at the output times. The beam is one-dimensional along
// its longest side, so its nodes are grouped by their axial coordinate. Also the series
// solution of a rod initially uniform with its two ends held at fixed temperatures.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class BeamthReference
{
 public:
  // One cross-section at an output time: axial coordinate from the end of least coordinate,
  // mean nodal temperature, largest deviation of a node of the section from that mean.
  struct Section
  {
    double x;
    double T;
    double ecart;
  };

  // Reads the deck and the reference results of the installed suite (or of the folder
  // given by KV_CALCULIX_TESTS); throws std::runtime_error when they are missing or damaged.
  static BeamthReference Charger()
  {
    BeamthReference r;
    r.Lire_deck(Texte(Chemin("beamth.inp")));
    r.Lire_resultats(Texte(Chemin("beamth.dat.ref")));
    return r;
  }

  // Data of the deck.
  double conductivite = 0.;
  double densite = 0.;
  double chaleur_specifique = 0.;
  double T_initiale = 0.;
  double T_x0 = 0.;          // temperature held at the end x = 0
  double T_xL = 0.;          // temperature held at the end x = L
  double increment = 0.;     // first time increment of the step
  double duree = 0.;         // time of the end of the step
  int frequence_sortie = 0;  // increments between two outputs of the nodal temperatures
  int axe = -1;              // 0, 1 or 2: coordinate along the beam
  double longueur = 0.;
  double origine = 0.;       // axial coordinate of the end x = 0
  int nb_noeuds_isoles = 0;  // nodes of the deck in no element

  double Diffusivite() const { return conductivite / (densite * chaleur_specifique); }
  // Nodes of the elements, with their coordinates.
  int NbNoeuds() const { return static_cast<int>(coordonnees.size()); }
  const std::map<int, std::vector<double>>& Coordonnees() const { return coordonnees; }

  // Output times of the reference results, in order.
  std::vector<double> Temps() const
  {
    std::vector<double> t;
    for (const auto& s : sorties) t.push_back(s.first);
    return t;
  }
  // Nodal temperatures of the output time nearest to temps (within 1e-4 relative, else throws).
  const std::map<int, double>& Temperatures(double temps) const { return Sortie(temps).second; }

  // Cross-sections at the output time nearest to temps, by increasing x.
  std::vector<Section> Profil(double temps) const
  {
    const std::map<int, double>& temp = Temperatures(temps);
    const double tol = 1.e-9 * longueur;
    std::vector<std::pair<double, std::vector<double>>> groupes;
    for (const auto& n : coordonnees)
    {
      auto it = temp.find(n.first);
      if (it == temp.end())
        throw std::runtime_error("beamth: no temperature for node " + std::to_string(n.first));
      const double x = n.second[axe] - origine;
      auto g = std::find_if(groupes.begin(), groupes.end(),
                            [&](const auto& e) { return std::fabs(e.first - x) <= tol; });
      if (g == groupes.end())
        groupes.push_back({x, {it->second}});
      else
        g->second.push_back(it->second);
    }
    std::vector<Section> profil;
    for (const auto& g : groupes)
    {
      double somme = 0.;
      for (double T : g.second) somme += T;
      const double moyenne = somme / g.second.size();
      double ecart = 0.;
      for (double T : g.second) ecart = std::max(ecart, std::fabs(T - moyenne));
      profil.push_back({g.first, moyenne, ecart});
    }
    std::sort(profil.begin(), profil.end(), [](const Section& a, const Section& b) { return a.x < b.x; });
    return profil;
  }

  // Rod 0 <= x <= L of diffusivity a, uniform at T0 at t = 0, ends held at Ta (x = 0) and
  // Tb (x = L) for t > 0. With u = T - Ta - (Tb - Ta) x/L, u(0) = u(L) = 0 and
  // u(x, 0) = T0 - Ta - (Tb - Ta) x/L, whose sine coefficients are
  // b_n = (2/(n pi)) [(T0 - Ta) + (Tb - T0)(-1)^n]; each decays as exp(-a (n pi/L)^2 t).
  // At t <= 0 gives the initial state inside and the held values at the ends.
  static double Serie(double x, double t, double L, double a, double T0, double Ta, double Tb)
  {
    if (x <= 0.) return Ta;
    if (x >= L) return Tb;
    if (t <= 0.) return T0;
    const double pi = std::acos(-1.);
    const double S = std::fabs(T0 - Ta) + std::fabs(Tb - T0);
    const double c = a * pi * pi * t / (L * L);
    double T = Ta + (Tb - Ta) * x / L;
    for (int n = 1; n <= 10000000; ++n)
    {
      const double b = 2. / (n * pi) * ((T0 - Ta) + (Tb - T0) * (n % 2 == 0 ? 1. : -1.));
      const double amortissement = std::exp(-c * n * n);
      T += b * std::sin(n * pi * x / L) * amortissement;
      // The terms beyond n add up to less than (2S/(n pi)) exp(-c n^2) / (1 - exp(-2cn)),
      // since m^2 - n^2 >= 2n(m - n).
      const double reste = 2. * S / (n * pi) * amortissement / (1. - std::exp(-2. * c * n));
      if (reste <= 1.e-15 * (S + std::fabs(Tb - Ta))) break;
    }
    return T;
  }

 private:
  std::map<int, std::vector<double>> coordonnees;
  std::vector<std::pair<double, std::map<int, double>>> sorties;

  static std::string Majuscules(std::string s)
  {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  static std::string Nettoye(const std::string& s)
  {
    const auto d = s.find_first_not_of(" \t\r");
    if (d == std::string::npos) return "";
    const auto f = s.find_last_not_of(" \t\r");
    return s.substr(d, f - d + 1);
  }
  // Comma-separated fields of a line, trimmed; a trailing empty field is dropped.
  static std::vector<std::string> Champs(const std::string& ligne)
  {
    std::vector<std::string> c;
    std::stringstream ss(ligne);
    std::string e;
    while (std::getline(ss, e, ',')) c.push_back(Nettoye(e));
    while (!c.empty() && c.back().empty()) c.pop_back();
    return c;
  }
  static double Nombre(const std::string& s)
  {
    char* fin = nullptr;
    const double v = std::strtod(s.c_str(), &fin);
    if (s.empty() || *fin != '\0') throw std::runtime_error("beamth: not a number: '" + s + "'");
    return v;
  }

  static std::string Chemin(const std::string& nom)
  {
    std::vector<std::string> dossiers;
    if (const char* d = std::getenv("KV_CALCULIX_TESTS")) dossiers.push_back(d);
    dossiers.push_back("/usr/share/doc/calculix-ccx-test/examples/test");
    dossiers.push_back("/usr/share/calculix-ccx-test/test");
    dossiers.push_back("/usr/share/doc/calculix-ccx-test/test");
    for (const std::string& d : dossiers)
      for (const char* suffixe : {"", ".gz"})
      {
        const std::string p = d + "/" + nom + suffixe;
        if (std::ifstream(p).good()) return p;
      }
    throw std::runtime_error("beamth: " + nom + " not found (package calculix-ccx-test, scripts/install-deps)");
  }

  // Content of a file, uncompressed by gzip when its name ends with .gz.
  static std::string Texte(const std::string& chemin)
  {
    const bool gz = chemin.size() > 3 && chemin.compare(chemin.size() - 3, 3, ".gz") == 0;
    if (!gz)
    {
      std::ifstream f(chemin);
      std::stringstream ss;
      ss << f.rdbuf();
      if (!f) throw std::runtime_error("beamth: cannot read " + chemin);
      return ss.str();
    }
    FILE* f = popen(("gzip -dc -- '" + chemin + "'").c_str(), "r");
    if (f == nullptr) throw std::runtime_error("beamth: cannot run gzip on " + chemin);
    std::string texte;
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
    if (pclose(f) != 0) throw std::runtime_error("beamth: gzip failed on " + chemin);
    return texte;
  }

  // The keyword blocks of the deck: keyword line (upper case, fields) and its data lines.
  struct Bloc
  {
    std::vector<std::string> mot;
    std::vector<std::vector<std::string>> donnees;
    std::string Parametre(const std::string& nom) const
    {
      for (size_t i = 1; i < mot.size(); ++i)
        if (mot[i].compare(0, nom.size() + 1, nom + "=") == 0) return Nettoye(mot[i].substr(nom.size() + 1));
      return "";
    }
    bool Drapeau(const std::string& nom) const { return std::find(mot.begin() + 1, mot.end(), nom) != mot.end(); }
  };

  void Lire_deck(const std::string& texte)
  {
    // A data line ending with a comma goes on at the next line.
    std::vector<Bloc> blocs;
    std::stringstream ss(texte);
    std::string ligne, suite;
    while (std::getline(ss, ligne))
    {
      ligne = Nettoye(ligne);
      if (ligne.empty() || ligne.compare(0, 2, "**") == 0) continue;
      if (ligne[0] != '*' && ligne.back() == ',')
      {
        suite += ligne;
        continue;
      }
      if (ligne[0] == '*' && !suite.empty() && !blocs.empty())
        blocs.back().donnees.push_back(Champs(suite));
      if (ligne[0] != '*')
      {
        ligne = suite + ligne;
      }
      suite.clear();
      if (ligne[0] == '*')
      {
        Bloc b;
        for (std::string& c : Champs(Majuscules(ligne.substr(1))))
        {
          c.erase(std::remove(c.begin(), c.end(), ' '), c.end());
          b.mot.push_back(c);
        }
        blocs.push_back(b);
      }
      else if (!blocs.empty())
        blocs.back().donnees.push_back(Champs(ligne));
    }
    if (!suite.empty() && !blocs.empty()) blocs.back().donnees.push_back(Champs(suite));

    std::map<int, std::vector<double>> tous;
    std::vector<int> des_elements;
    std::map<std::string, std::vector<int>> ensembles;
    std::vector<std::pair<std::string, double>> limites;
    std::string ensemble_initial;
    bool vu_temperature_initiale = false;
    for (const Bloc& b : blocs)
    {
      const std::string& m = b.mot[0];
      if (m == "NODE")
        for (const auto& d : b.donnees)
        {
          if (d.size() < 4) throw std::runtime_error("beamth: node line of fewer than 4 fields");
          tous[static_cast<int>(Nombre(d[0]))] = {Nombre(d[1]), Nombre(d[2]), Nombre(d[3])};
        }
      else if (m == "ELEMENT")
        for (const auto& d : b.donnees)
          for (size_t i = 1; i < d.size(); ++i) des_elements.push_back(static_cast<int>(Nombre(d[i])));
      else if (m == "NSET")
      {
        std::vector<int>& e = ensembles[b.Parametre("NSET")];
        for (const auto& d : b.donnees)
          if (b.Drapeau("GENERATE"))
          {
            const int pas = d.size() > 2 ? static_cast<int>(Nombre(d[2])) : 1;
            for (int i = static_cast<int>(Nombre(d[0])); i <= static_cast<int>(Nombre(d[1])); i += pas) e.push_back(i);
          }
          else
            for (const std::string& c : d) e.push_back(static_cast<int>(Nombre(c)));
      }
      else if (m == "DENSITY")
        densite = Nombre(b.donnees.at(0).at(0));
      else if (m == "CONDUCTIVITY")
        conductivite = Nombre(b.donnees.at(0).at(0));
      else if (m == "SPECIFICHEAT")
        chaleur_specifique = Nombre(b.donnees.at(0).at(0));
      else if (m == "INITIALCONDITIONS" && b.Parametre("TYPE") == "TEMPERATURE")
      {
        if (b.donnees.size() != 1) throw std::runtime_error("beamth: initial temperature not uniform");
        ensemble_initial = Majuscules(b.donnees[0].at(0));
        T_initiale = Nombre(b.donnees[0].at(1));
        vu_temperature_initiale = true;
      }
      else if (m == "HEATTRANSFER")
      {
        increment = Nombre(b.donnees.at(0).at(0));
        duree = Nombre(b.donnees.at(0).at(1));
      }
      else if (m == "BOUNDARY")
        for (const auto& d : b.donnees)
        {
          if (d.size() < 4 || Nombre(d[1]) != 11. || Nombre(d[2]) != 11.)
            throw std::runtime_error("beamth: boundary condition other than a temperature");
          limites.push_back({Majuscules(d[0]), Nombre(d[3])});
        }
      else if (m == "NODEPRINT")
        frequence_sortie = static_cast<int>(Nombre(b.Parametre("FREQUENCY")));
    }
    // The beam is made of the nodes of its elements (the deck also defines a node no
    // element uses).
    for (int n : des_elements)
    {
      auto it = tous.find(n);
      if (it == tous.end()) throw std::runtime_error("beamth: element node " + std::to_string(n) + " undefined");
      coordonnees[n] = it->second;
    }
    nb_noeuds_isoles = static_cast<int>(tous.size() - coordonnees.size());
    if (coordonnees.empty() || !vu_temperature_initiale || limites.size() != 2)
      throw std::runtime_error("beamth: deck without nodes, initial temperature or two held ends");
    {
      const std::vector<int>& e = ensembles[ensemble_initial];
      for (const auto& n : coordonnees)
        if (std::find(e.begin(), e.end(), n.first) == e.end())
          throw std::runtime_error("beamth: no initial temperature at node " + std::to_string(n.first));
    }

    std::vector<double> min(3, 1.e300), max(3, -1.e300);
    for (const auto& n : coordonnees)
      for (int i = 0; i < 3; ++i)
      {
        min[i] = std::min(min[i], n.second[i]);
        max[i] = std::max(max[i], n.second[i]);
      }
    axe = 0;
    for (int i = 1; i < 3; ++i)
      if (max[i] - min[i] > max[axe] - min[axe]) axe = i;
    origine = min[axe];
    longueur = max[axe] - min[axe];

    bool a_x0 = false, a_xL = false;
    for (const auto& l : limites)
    {
      auto e = ensembles.find(l.first);
      if (e == ensembles.end() || e->second.empty()) throw std::runtime_error("beamth: unknown set " + l.first);
      const double tol = 1.e-9 * longueur;
      double x = coordonnees.at(e->second[0])[axe];
      for (int n : e->second)
        if (std::fabs(coordonnees.at(n)[axe] - x) > tol)
          throw std::runtime_error("beamth: set " + l.first + " is not a cross-section");
      if (std::fabs(x - origine) <= tol)
      {
        T_x0 = l.second;
        a_x0 = true;
      }
      else if (std::fabs(x - origine - longueur) <= tol)
      {
        T_xL = l.second;
        a_xL = true;
      }
      else
        throw std::runtime_error("beamth: set " + l.first + " is not at an end");
    }
    if (!a_x0 || !a_xL) throw std::runtime_error("beamth: both ends are not held");
  }

  void Lire_resultats(const std::string& texte)
  {
    std::stringstream ss(texte);
    std::string ligne;
    std::map<int, double>* courante = nullptr;
    while (std::getline(ss, ligne))
    {
      if (Nettoye(ligne).empty()) continue;
      const auto p = ligne.find("temperatures for set");
      if (p != std::string::npos)
      {
        const auto q = ligne.find("time", p);
        if (q == std::string::npos) throw std::runtime_error("beamth: output without time");
        sorties.push_back({Nombre(Nettoye(ligne.substr(q + 4))), {}});
        courante = &sorties.back().second;
        continue;
      }
      std::stringstream ls(ligne);
      int noeud;
      double T;
      std::string reste;
      if (courante != nullptr && (ls >> noeud >> T) && !(ls >> reste))
        (*courante)[noeud] = T;
      else
        courante = nullptr;  // another kind of output
    }
    if (sorties.empty()) throw std::runtime_error("beamth: reference results without temperatures");
    std::sort(sorties.begin(), sorties.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  const std::pair<double, std::map<int, double>>& Sortie(double temps) const
  {
    for (const auto& s : sorties)
      if (std::fabs(s.first - temps) <= 1.e-4 * std::max(std::fabs(temps), std::fabs(s.first)))
        return s;
    throw std::runtime_error("beamth: no output at time " + std::to_string(temps));
  }
};

#endif
