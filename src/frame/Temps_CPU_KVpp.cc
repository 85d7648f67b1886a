#include "frame/Temps_CPU_KVpp.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include <boost/chrono/chrono.hpp>
#include <boost/chrono/chrono_io.hpp>
#include <boost/chrono/process_cpu_clocks.hpp>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <fcntl.h>
#include <unistd.h>
#include <x86intrin.h>
#define KV_COMPTEUR_TSC 1
#else
#define KV_COMPTEUR_TSC 0
#endif

namespace bc = boost::chrono;

namespace {

// Writes v with at least two digits.
void DeuxChiffres(std::ostream& os, long long v)
{
  if (v < 10)
    os << '0';
  os << v;
}

typedef bc::duration<long long, boost::ratio<86400> > jours;

// The schema type of a counter class; the two classes declare the same attributes.
void Schema(std::ostream& sort, const Enum_IO_XML enu, const char* classe)
{
  if (enu != XML_TYPE_GLOBAUX)
  {
    std::cout << "\n " << classe << "::SchemaXML_" << classe << ": le cas " << Nom_Enum_IO_XML(enu)
              << " n'est pas pris en compte actuellement ! " << std::endl;
    return;
  }
  sort << "\n <!--  *******************************************************  -->"
       << "\n<xs:complexType name=\"" << classe << "\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> type simple pour definir un temps cpu  </xs:documentation>"
       << "\n    </xs:annotation>"
       << "\n    <xs:attribute  name=\"temps_user\" type=\"xs:long\" use=\"required\" />"
       << "\n    <xs:attribute  name=\"temps_reel\" type=\"xs:long\" use=\"required\" />"
       << "\n    <xs:attribute  name=\"temps_system\" type=\"xs:long\" use=\"required\" />"
       << "\n</xs:complexType>";
}

// Current value of the steady clock, as a count since its epoch.
bc::nanoseconds Maintenant_steady()
{
  return bc::duration_cast<bc::nanoseconds>(bc::steady_clock::now().time_since_epoch());
}

#if KV_COMPTEUR_TSC
// The time-stamp counter as a clock on the steady clock's scale. A reference pair of
// readings (counter, steady clock) is taken at the first use; once 1 ms has gone by the
// rate is known, and then each reading is the anchor's time plus the counter's advance
// times the rate. Beyond `periode_tsc` ticks from the anchor the steady clock is read again:
// the rate is measured afresh from the reference pair (ever more precise) and the anchor
// moves to that reading, never below what the old anchor could give, so that the values
// never go back. Process-wide, for one thread, as the counters are.
// The anchor itself, read inline by Maintenant(), is Temps_CPU_KVpp::ancre_tsc.
struct HorlogeTsc
{
  static constexpr std::int64_t etalonnage_ns = 5000000;            // 5 ms
  bool examinee = false;          // processor examined
  bool disponible = false;        // invariant counter present
  bool reference_prise = false;   // reference pair taken
  std::uint64_t tsc_reference = 0;  // reference pair: counter
  std::int64_t ns_reference = 0;    // and steady clock
};
HorlogeTsc horloge_tsc;

// Whether the processor announces a counter of constant rate that runs in every state,
// and the system clock itself is read from it (the system then holds the counters of the
// processors together); otherwise the steady clock is read each time.
bool Tsc_invariant()
{
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (__get_cpuid_max(0x80000000u, nullptr) < 0x80000007u) return false;
  __cpuid(0x80000007u, a, b, c, d);
  if ((d & (1u << 8)) == 0) return false;
  // read without allocating: the first reading may come in a loop that must allocate nothing
  const int f = open("/sys/devices/system/clocksource/clocksource0/current_clocksource", O_RDONLY);
  if (f < 0) return false;
  char source[8] = {};
  const ssize_t n = read(f, source, sizeof source - 1);
  close(f);
  return n >= 3 && std::strncmp(source, "tsc", 3) == 0 && (n == 3 || source[3] == '\n');
}

// A steady-clock reading and the counter at that moment (the middle of two counter
// readings around it); false when the two are too far apart to be paired (the thread was
// interrupted in between) after a few tries.
bool Paire_de_lectures(std::int64_t& s, std::uint64_t& t)
{
  constexpr std::uint64_t ecart_maxi = std::uint64_t(1) << 12;  // a microsecond or two
  for (int essai = 0; essai < 8; ++essai)
  {
    const std::uint64_t t1 = __rdtsc();
    s = Maintenant_steady().count();
    const std::uint64_t t2 = __rdtsc();
    if (t2 >= t1 && t2 - t1 < ecart_maxi)
    {
      t = t1 + (t2 - t1) / 2;
      return true;
    }
  }
  return false;
}

#endif

}  // namespace

template <class Rep, class Period>
std::ostream& display(std::ostream& os, bc::duration<Rep, Period> d)
{
  typedef bc::duration<Rep, Period> Duree;
  if (d < Duree::zero())
  {
    os << '-';
    d = -d;
  }
  bc::duration<long long, boost::centi> cs = bc::duration_cast<bc::duration<long long, boost::centi> >(d);
  const Duree reste = d - bc::duration_cast<Duree>(cs);
  const bc::milliseconds cinq_ms(5);
  if (reste > cinq_ms || (reste == cinq_ms && (cs.count() & 1)))
    cs += bc::duration<long long, boost::centi>(1);
  bc::seconds s = bc::duration_cast<bc::seconds>(cs);
  cs -= s;
  bc::minutes m = bc::duration_cast<bc::minutes>(s);
  s -= m;
  bc::hours h = bc::duration_cast<bc::hours>(m);
  m -= h;
  const jours j = bc::duration_cast<jours>(h);
  h -= j;
  os << j.count() << '/';
  DeuxChiffres(os, h.count());
  os << ':';
  DeuxChiffres(os, m.count());
  os << ':';
  DeuxChiffres(os, s.count());
  os << '.';
  DeuxChiffres(os, cs.count());
  return os;
}

template std::ostream& display(std::ostream&, bc::nanoseconds);
template std::ostream& display(std::ostream&, bc::microseconds);

// ---------------------------------------------------------------- Temps_CPU_KVpp

Temps_CPU_KVpp::Temps_CPU_KVpp() : en_marche(false), temps_user(0), deb_t_user(0) {}

Temps_CPU_KVpp& Temps_CPU_KVpp::operator=(const Temps_CPU_KVpp& b)
{
  temps_user = b.temps_user;
  return *this;
}

Temps_CPU_KVpp& Temps_CPU_KVpp::operator+=(const Temps_CPU_KVpp& b)
{
  temps_user += b.temps_user;
  return *this;
}

Temps_CPU_KVpp& Temps_CPU_KVpp::operator-=(const Temps_CPU_KVpp& b)
{
  temps_user -= b.temps_user;
  return *this;
}

Temps_CPU_KVpp::AncreTsc Temps_CPU_KVpp::ancre_tsc;

// The reading that goes through the steady clock: before the rate is known, and at
// each re-anchoring.
bc::nanoseconds Temps_CPU_KVpp::Maintenant_hors_ancre()
{
#if KV_COMPTEUR_TSC
  HorlogeTsc& h = horloge_tsc;
  AncreTsc& a = ancre_tsc;
  if (!h.examinee)
  {
    h.examinee = true;
    h.disponible = Tsc_invariant();
  }
  if (!h.disponible) return Maintenant_steady();
  std::int64_t s = 0;
  std::uint64_t t = 0;
  const bool paire = Paire_de_lectures(s, t);
  if (!a.etalonnee)
  {
    // the steady clock itself until the rate is known
    if (!paire) return bc::nanoseconds(s);
    if (!h.reference_prise)
    {
      h.reference_prise = true;
      h.tsc_reference = t;
      h.ns_reference = s;
    }
    else if (s - h.ns_reference >= HorlogeTsc::etalonnage_ns && t > h.tsc_reference)
    {
      a.ns_par_tic = static_cast<double>(s - h.ns_reference) / static_cast<double>(t - h.tsc_reference);
      a.tsc = t;
      a.ns = s;
      a.etalonnee = true;
    }
    return bc::nanoseconds(s);
  }
  // no value given from the old anchor exceeds its time plus one period
  const std::int64_t plafond =
      a.ns + static_cast<std::int64_t>(static_cast<double>(periode_tsc) * a.ns_par_tic);
  if (!paire)
  {
    // no anchoring this time: the steady clock, never below the old anchor's values
    return bc::nanoseconds(s > plafond ? s : plafond);
  }
  if (t > h.tsc_reference && s > h.ns_reference)
    a.ns_par_tic = static_cast<double>(s - h.ns_reference) / static_cast<double>(t - h.tsc_reference);
  a.tsc = t;
  a.ns = s > plafond ? s : plafond;
  return bc::nanoseconds(a.ns);
#else
  return Maintenant_steady();
#endif
}

long Temps_CPU_KVpp::Temps_CPU_User() const
{
  return static_cast<long>(temps_user.count() / 1000);
}

long Temps_CPU_KVpp::Temps_CPU_User_milli() const
{
  return static_cast<long>(temps_user.count() / 1000000);
}

std::ostream& Temps_CPU_KVpp::Affiche(std::ostream& sort, int niveau) const
{
  sort << " tps(mls)_user:" << Temps_CPU_User_milli();
  if (niveau > 0)
    sort << "\n temps_user:" << temps_user << "\n deb_t_user:" << deb_t_user << std::endl;
  return sort;
}

std::ostream& Temps_CPU_KVpp::Affiche_hh_mn_s_ml(std::ostream& sort) const
{
  sort << "\n temps_user:";
  display(sort, temps_user);
  sort << '\n';
  return sort;
}

void Temps_CPU_KVpp::SchemaXML_Temps_CPU_KVpp(std::ostream& sort, const Enum_IO_XML enu) const
{
  Schema(sort, enu, "Temps_CPU_KVpp");
}

std::ostream& Temps_CPU_KVpp::EcritXML_Temps_CPU_KVpp(std::ostream& sort) const
{
  sort << "<Temps_CPU_KVpp> temps_user= " << temps_user << "</Temps_CPU_KVpp>";
  return sort;
}

std::istream& Temps_CPU_KVpp::LectXML_Temps_CPU_KVpp(std::istream& ent)
{
  std::string mot;
  ent >> mot >> mot >> temps_user >> mot;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const Temps_CPU_KVpp& t)
{
  sort << " U= " << static_cast<std::int64_t>(t.temps_user.count());
  return sort;
}

std::istream& operator>>(std::istream& ent, Temps_CPU_KVpp& t)
{
  std::string mot;
  std::int64_t n = 0;
  if (ent >> mot >> n)
    t.temps_user = bc::nanoseconds(n);
  return ent;
}

// -------------------------------------------------------------- Temps_CPU_KVpp_3

namespace {

bc::microseconds Maintenant_user()
{
  return bc::duration_cast<bc::microseconds>(bc::process_user_cpu_clock::now().time_since_epoch());
}

bc::microseconds Maintenant_system()
{
  return bc::duration_cast<bc::microseconds>(bc::process_system_cpu_clock::now().time_since_epoch());
}

bc::microseconds Maintenant_reel()
{
  return bc::duration_cast<bc::microseconds>(bc::process_real_cpu_clock::now().time_since_epoch());
}

long Milli(bc::microseconds d) { return static_cast<long>(d.count() / 1000); }

}  // namespace

Temps_CPU_KVpp_3::Temps_CPU_KVpp_3()
    : temps_user(0), temps_system(0), temps_reel(0), deb_t_user(0), deb_t_system(0), deb_t_reel(0)
{
}

void Temps_CPU_KVpp_3::Mise_en_route_du_comptage()
{
  deb_t_user = Maintenant_user();
  deb_t_system = Maintenant_system();
  deb_t_reel = Maintenant_reel();
}

void Temps_CPU_KVpp_3::Arret_du_comptage()
{
  temps_user += Maintenant_user() - deb_t_user;
  temps_system += Maintenant_system() - deb_t_system;
  temps_reel += Maintenant_reel() - deb_t_reel;
}

long Temps_CPU_KVpp_3::Temps_user_milli() const { return Milli(temps_user); }
long Temps_CPU_KVpp_3::Temps_system_milli() const { return Milli(temps_system); }
long Temps_CPU_KVpp_3::Temps_reel_milli() const { return Milli(temps_reel); }

std::ostream& Temps_CPU_KVpp_3::Affiche(std::ostream& sort, int niveau) const
{
  sort << " tps(mls)_user:" << Milli(temps_user) << " system:" << Milli(temps_system)
       << " reel:" << Milli(temps_reel);
  if (niveau > 0)
    sort << "\n temps_user:" << temps_user << " temps_reel:" << temps_reel
         << " temps_system:" << temps_system << "\n deb_t_user:" << deb_t_user
         << " deb_t_reel:" << deb_t_reel << " deb_t_system:" << deb_t_system << std::endl;
  return sort;
}

std::ostream& Temps_CPU_KVpp_3::Affiche_hh_mn_s_ml(std::ostream& sort) const
{
  sort << "\n temps_user:";
  display(sort, temps_user);
  sort << " system:";
  display(sort, temps_system);
  sort << " reel:";
  display(sort, temps_reel);
  sort << '\n';
  return sort;
}

void Temps_CPU_KVpp_3::SchemaXML_Temps_CPU_KVpp_3(std::ostream& sort, const Enum_IO_XML enu) const
{
  Schema(sort, enu, "Temps_CPU_KVpp_3");
}

std::ostream& Temps_CPU_KVpp_3::EcritXML_Temps_CPU_KVpp_3(std::ostream& sort) const
{
  sort << "<Temps_CPU_KVpp_3> temps_user= " << temps_user << " temps_system= " << temps_system
       << " temps_reel= " << temps_reel << "</Temps_CPU_KVpp_3>";
  return sort;
}

std::istream& Temps_CPU_KVpp_3::LectXML_Temps_CPU_KVpp_3(std::istream& ent)
{
  std::string mot;
  ent >> mot >> mot >> temps_user >> mot >> temps_system >> mot >> temps_reel >> mot;
  return ent;
}

std::ostream& operator<<(std::ostream& sort, const Temps_CPU_KVpp_3& t)
{
  sort << " U= " << static_cast<std::int64_t>(t.temps_user.count())
       << " S= " << static_cast<std::int64_t>(t.temps_system.count())
       << " R= " << static_cast<std::int64_t>(t.temps_reel.count());
  return sort;
}

std::istream& operator>>(std::istream& ent, Temps_CPU_KVpp_3& t)
{
  std::string mot;
  std::int64_t u = 0, s = 0, r = 0;
  if (ent >> mot >> u >> mot >> s >> mot >> r)
  {
    t.temps_user = bc::microseconds(u);
    t.temps_system = bc::microseconds(s);
    t.temps_reel = bc::microseconds(r);
  }
  return ent;
}
