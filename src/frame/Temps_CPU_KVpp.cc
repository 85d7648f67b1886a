#include "frame/Temps_CPU_KVpp.h"

#include <cstdint>
#include <iostream>
#include <string>

#include <boost/chrono/chrono.hpp>
#include <boost/chrono/chrono_io.hpp>
#include <boost/chrono/process_cpu_clocks.hpp>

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

void Temps_CPU_KVpp::Mise_en_route_du_comptage()
{
  if (en_marche)
    return;
  en_marche = true;
  deb_t_user = Maintenant_steady();
}

void Temps_CPU_KVpp::Arret_du_comptage()
{
  if (!en_marche)
    return;
  en_marche = false;
  temps_user += Maintenant_steady() - deb_t_user;
}

void Temps_CPU_KVpp::Mise_en_route_du_comptage(bc::nanoseconds maintenant)
{
  if (en_marche)
    return;
  en_marche = true;
  deb_t_user = maintenant;
}

void Temps_CPU_KVpp::Arret_du_comptage(bc::nanoseconds maintenant)
{
  if (!en_marche)
    return;
  en_marche = false;
  temps_user += maintenant - deb_t_user;
}

bc::nanoseconds Temps_CPU_KVpp::Maintenant()
{
  return Maintenant_steady();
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
